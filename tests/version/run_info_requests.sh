#!/usr/bin/env bash
# Checks the --version and --help answers of every program: exact version line, usage on
# standard output, status 0, nothing on standard error, status 1 when the answer cannot be
# written; and that the words are the program's own only as the sole argument.
# usage: run_info_requests.sh VERSION PROGRAM... (each named as the program it runs)
set -u
version=$1
shift
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
set -- "${programs[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() { echo "FAIL $*"; failed=1; }

for program in "$@"; do
    name=$(basename "$program")

    "$program" --version >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 0 ] || fail "$name --version: status $status"
    # Windows programs end their lines with CR LF.
    [ "$(tr -d '\r' <"$work/out")" = "$name $version" ] ||
        fail "$name --version printed '$(cat "$work/out")'"
    [ -s "$work/err" ] && fail "$name --version wrote to standard error"

    "$program" --help >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 0 ] || fail "$name --help: status $status"
    head -n 1 "$work/out" | grep -q "^Usage: $name" || fail "$name --help: no usage line first"
    grep -q -- '--version' "$work/out" || fail "$name --help does not list --version"
    [ -s "$work/err" ] && fail "$name --help wrote to standard error"

    for request in --version --help; do
        "$program" $request >/dev/full 2>/dev/null
        status=$?
        [ $status = 1 ] || fail "$name $request into a full device: status $status, expected 1"
    done
done

# Among other arguments the words keep their old meaning: for verprobe, the file name.
for program in "$@"; do
    [ "$(basename "$program")" = verprobe ] || continue
    (cd "$work" && "$program" --version other >out 2>err)
    status=$?
    [ $status = 0 ] || fail "verprobe --version other: status $status"
    tr -d '\r' <"$work/out" | grep -qx 'Unable to get file information for --version' ||
        fail "verprobe --version other: '$(cat "$work/out")'"
done

[ $failed = 0 ] && echo "ok: --version and --help of $#"
exit $failed
