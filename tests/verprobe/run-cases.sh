#!/bin/bash
# Runs every end-to-end case: cases/<name>/args holds the arguments (file names relative to the
# fixtures folder, none for an empty file), expected the exact standard output; status must be 0.
# usage: run-cases.sh VERPROBE CASES_DIR FIXTURES_DIR
set -u
verprobe=$(realpath "$1")
cases=$(realpath "$2")
cd "$3" || exit 1

failed=0
for dir in "$cases"/*/; do
    name=$(basename "$dir")
    read -ra args <"$dir/args" || true
    actual=$(mktemp)
    "$verprobe" "${args[@]}" >"$actual"
    status=$?
    if [ $status -ne 0 ]; then
        echo "FAIL $name: status $status"
        failed=1
    elif ! cmp -s "$actual" "$dir/expected"; then
        echo "FAIL $name: $(cat "$dir/note")"
        diff <(od -c "$dir/expected") <(od -c "$actual") | head -20
        failed=1
    else
        echo "ok   $name"
    fi
    rm -f "$actual"
done
exit $failed
