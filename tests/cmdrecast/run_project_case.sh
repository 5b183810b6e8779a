#!/usr/bin/env bash
# Runs one end-to-end case of cmdrecast's project mode, with -j 1 and with -j 8.
# Usage: run_project_case.sh PROGRAM REPORTFACTS CASE_DIR (REPORTFACTS: the report reader built
# from reportfacts.cpp). With RECAST_CASE_CRLF=1 the single-file form's console lines are
# expected with CR LF line ends (a Windows program).
# A case folder holds:
#   tree/            the input tree, copied (links kept as links) into a scratch folder as tree/
#   tree.from        optional: names of end-to-end cases (tests/cmdrecast/cases/), one a line,
#                    whose input.sps joins the scratch tree as tree/NAME.sps
#   args             the argument line, run in the scratch folder (paths relative to it)
#   expected.stdout  expected standard output (absent: empty)
#   expected.stderr  expected standard error (absent: empty)
#   status           expected exit status (absent: 0)
#   expected.report.json  the report, byte for byte (absent: only checked for consistency)
#   note             one line: what the case checks
# Both runs must print the same bytes, write the same files and the same report. The tree must
# be left untouched. Every file of the report is then converted again with the single-file form:
# its output must be byte for byte the project mode's, and its console lines and status must
# agree with the report's commands and status (with --keep-layout: the single-file form with
# it too). A --check or --diff run must write nothing but the report. (--in-place changes its
# tree: tests/cmdrecast/inplace_test.sh.)
set -u
program=$1
reportfacts=$2
case_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "--- $*"; fail=1; }

args=$(head -n 1 "$case_dir/args")
want_status=0
[ -f "$case_dir/status" ] && want_status=$(head -n 1 "$case_dir/status")
report_arg=""
[[ " $args " == *" --report "* ]] || report_arg="--report report.json"
snapshot() {  # every path under the folder (default: the scratch folder) with its kind and content digest
    (cd "${1:-$work/run}" && find . -path ./report.json -prune -o -print0 | sort -z |
        while IFS= read -r -d '' p; do
            if [ -L "$p" ]; then echo "L $p -> $(readlink "$p")"
            elif [ -f "$p" ]; then echo "F $p $(md5sum <"$p" | cut -d' ' -f1)"
            else echo "D $p"; fi
        done)
}

for jobs in 1 8; do
    rm -rf "$work/run" && mkdir "$work/run"
    [ -d "$case_dir/tree" ] && cp -a "$case_dir/tree" "$work/run/tree"
    if [ -f "$case_dir/tree.from" ]; then
        mkdir -p "$work/run/tree"
        while IFS= read -r from; do
            cp "$case_dir/../../cases/$from/input.sps" "$work/run/tree/$from.sps"
        done <"$case_dir/tree.from"
    fi
    snapshot "$work/run/tree" >"$work/tree-before" 2>/dev/null
    snapshot >"$work/before"
    (cd "$work/run" && eval "\"$program\" $args -j $jobs $report_arg" >"$work/stdout.$jobs" 2>"$work/stderr.$jobs")
    status=$?
    [ "$status" = "$want_status" ] || say "-j $jobs: exit status $status, expected $want_status"
    snapshot "$work/run/tree" >"$work/tree-after" 2>/dev/null
    # Outputs may be added inside the tree (an output folder that is not a folder argument);
    # nothing that was there may change.
    [ -z "$(comm -23 "$work/tree-before" "$work/tree-after")" ] || say "-j $jobs: the input tree was changed"
    snapshot >"$work/after.$jobs"
    [ -f "$work/run/report.json" ] && cp "$work/run/report.json" "$work/report.$jobs"
    [[ " $args " == *" --report - "* ]] && cp "$work/stdout.$jobs" "$work/report.$jobs"
    if [[ " $args " == *" --check "* || " $args " == *" --diff "* ]] && ! cmp -s "$work/before" "$work/after.$jobs"; then
        say "-j $jobs: check mode wrote files"; diff "$work/before" "$work/after.$jobs" | head
    fi
    [ $jobs = 1 ] && cp -a "$work/run" "$work/run.1"
done

for name in stdout stderr; do
    expected=$case_dir/expected.$name
    [ -f "$expected" ] || expected=/dev/null
    if ! cmp -s "$expected" "$work/$name.1"; then
        say "$name differs (expected vs actual):"; diff -u "$expected" "$work/$name.1" | head -n 40 | cat -A
    fi
    cmp -s "$work/$name.1" "$work/$name.8" || say "$name differs between -j 1 and -j 8"
done
cmp -s "$work/after.1" "$work/after.8" || say "the files written differ between -j 1 and -j 8"
if [ -f "$work/report.1" ]; then
    cmp -s "$work/report.1" "$work/report.8" || say "the report differs between -j 1 and -j 8"
    if [ -f "$case_dir/expected.report.json" ] && ! cmp -s "$case_dir/expected.report.json" "$work/report.1"; then
        say "report differs (expected vs actual):"; diff -u "$case_dir/expected.report.json" "$work/report.1" | head -n 40
    fi
fi

# The report against the single-file form, file by file (from the -j 1 run's folder). With
# --only the single-file form, which converts both kinds, is no measure: the expected output
# (the diff of the case) shows what was left as it was.
if [ -f "$work/report.1" ] && [ "$want_status" != 2 ] && [ -z "$("$reportfacts" "$work/report.1" only)" ]; then
    report=$work/report.1
    "$reportfacts" "$report" check >"$work/check" || say "$(cat "$work/check")"
    "$reportfacts" "$report" written "$work/run.1" >"$work/written" || say "$(cat "$work/written")"
    switch=""
    [ "$("$reportfacts" "$report" rules)" = batch ] && switch="-b"
    [ "$("$reportfacts" "$report" layout)" = kept ] && switch="--keep-layout $switch"
    "$reportfacts" "$report" files >"$work/files.tsv"
    line_end=""
    [ "${RECAST_CASE_CRLF:-}" = 1 ] && line_end=crlf
    "$reportfacts" "$report" console "$work" $line_end
    i=0
    while IFS=$'\t' read -r input state output; do
        file_index=$i
        i=$((i + 1))
        [ "$state" = error ] && continue
        (cd "$work/run.1" && "$program" $switch "$input" "$work/single.sps" >"$work/single.stdout" 2>"$work/single.stderr")
        single_status=$?
        if [ -n "$output" ] && ! cmp -s "$work/single.sps" "$work/run.1/$output"; then
            say "$output differs from the single-file form's output for $input"
        fi
        cmp -s "$work/console.$file_index" "$work/single.stdout" ||
            say "report commands of $input disagree with the single-file form's console lines"
        if [ "$state" = stopped ]; then
            [ "$single_status" = 1 ] && grep -q "Syntax conversion failed" "$work/single.stderr" ||
                say "$input is stopped in the report but not in the single-file form"
        elif [ "$single_status" != 0 ]; then
            say "$input converted in the report, but the single-file form ended with status $single_status"
        fi
    done <"$work/files.tsv"
    # A file in error has no output written for it, unless that path is an input kept as it was.
    "$reportfacts" "$report" error-outputs >"$work/error-outputs"
    while IFS= read -r out; do
        if [ -e "$work/run.1/$out" ] && ! grep -qF "F ./$out " "$work/before"; then
            say "an output was written for a file in error: $out"
        fi
    done <"$work/error-outputs"
fi

[ $fail = 0 ] && echo "ok: $(head -n 1 "$case_dir/note" 2>/dev/null)"
exit $fail
