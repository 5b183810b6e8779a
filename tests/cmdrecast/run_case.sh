#!/usr/bin/env bash
# Runs one end-to-end case of cmdrecast and compares every byte it produced.
# A case folder holds:
#   input.sps        the input syntax file (copied to a scratch folder first)
#   input.from       instead of input.sps: one line, the name of the case folder beside this one
#                    whose input.sps is used (the same input under other arguments)
#   args             optional: the argument line, with {in} and {out} for the scratch paths
#                    (default: {in} {out})
#   expected.sps     the expected output file; absent: no output file may be compared
#   expected.stdout  expected standard output (absent: empty)
#   expected.stderr  expected standard error (absent: empty)
#   status           expected exit status (absent: 0)
#   note             one line: what the case checks
# The input must be left untouched by every run.
set -u
program=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

in=$work/input.sps
out=$work/output.sps
[ -f "$case_dir/input.sps" ] && cp "$case_dir/input.sps" "$in"
[ -f "$case_dir/input.from" ] && cp "$case_dir/../$(head -n 1 "$case_dir/input.from")/input.sps" "$in"
args="{in} {out}"
[ -f "$case_dir/args" ] && args=$(head -n 1 "$case_dir/args")
args=${args//\{in\}/$in}
args=${args//\{out\}/$out}

(cd "$work" && eval "\"$program\" $args" >"$work/stdout" 2>"$work/stderr")
status=$?

fail=0
expect() {  # expect NAME EXPECTED_FILE ACTUAL_FILE
    if ! cmp -s "$2" "$3"; then
        echo "--- $1 differs (expected vs actual):"
        diff -u "$2" "$3" | head -n 60 | cat -A
        fail=1
    fi
}
empty=$work/empty
: >"$empty"
want_status=0
[ -f "$case_dir/status" ] && want_status=$(head -n 1 "$case_dir/status")
if [ "$status" != "$want_status" ]; then
    echo "--- exit status $status, expected $want_status"
    fail=1
fi
if [ -f "$case_dir/expected.stdout" ]; then expect stdout "$case_dir/expected.stdout" "$work/stdout"; else expect stdout "$empty" "$work/stdout"; fi
if [ -f "$case_dir/expected.stderr" ]; then expect stderr "$case_dir/expected.stderr" "$work/stderr"; else expect stderr "$empty" "$work/stderr"; fi
if [ -f "$case_dir/expected.sps" ]; then
    if [ -f "$out" ]; then expect "output file" "$case_dir/expected.sps" "$out"; else echo "--- no output file"; fail=1; fi
fi
source=$case_dir/input.sps
[ -f "$case_dir/input.from" ] && source=$case_dir/../$(head -n 1 "$case_dir/input.from")/input.sps
if [ -f "$source" ] && ! cmp -s "$source" "$in"; then
    echo "--- the input file was changed"
    fail=1
fi
[ $fail = 0 ] && echo "ok: $(head -n 1 "$case_dir/note" 2>/dev/null)"
exit $fail
