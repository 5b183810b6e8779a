#!/usr/bin/env bash
# Expands the macros of converted end-to-end cases with an independent implementation of the
# command language (pspp): each case's input is converted, and pspp runs the output with
# SET MPRINT=ON, so every macro call prints its expansion. The expansions must be the case's
# expected.pspp byte for byte, hold no TABLES command, and raise no error but those of commands
# this pspp does not run (CTABLES, GGRAPH) or that need data. pspp's own tables are not looked at.
# Usage: pspp_expansion_test.sh PROGRAM CASE_DIR... Exits 77 (skipped) when pspp is missing.
set -u
program=$1
shift
if ! command -v pspp >/dev/null; then
    echo "pspp is not installed (scripts/bootstrap --all installs it)"
    exit 77
fi
echo "$(pspp --version | head -n 1)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for case_dir in "$@"; do
    name=$(basename "$case_dir")
    failed_before=$fail
    fail=0
    input=$case_dir/input.sps
    [ -f "$case_dir/input.from" ] && input=$case_dir/../$(head -n 1 "$case_dir/input.from")/input.sps
    mode=--interactive
    switch=
    if grep -q -- '^-b ' "$case_dir/args" 2>/dev/null; then mode=--batch; switch=-b; fi
    "$program" $switch "$input" "$work/converted.sps" >/dev/null || { echo "--- $name: conversion failed"; fail=1; continue; }
    { printf 'SET MPRINT=ON.\n'; cat "$work/converted.sps"; } >"$work/run.sps"
    (cd "$work" && pspp $mode run.sps >"$work/pspp.out" 2>&1)
    # pspp's messages (a line with "error:" and its continuation lines up to a blank line) apart
    # from the expansions.
    awk -v messages="$work/messages" -v expansions="$work/expansions" '
        /error:/ { inmessage = 1 }
        /^$/ { if (inmessage) print "" >> messages; inmessage = 0; next }
        { if (inmessage) printf "%s ", $0 >> messages; else print >> expansions }
    ' /dev/null "$work/pspp.out"
    touch "$work/messages" "$work/expansions"
    bad=$(grep -v -e 'is not yet implemented' -e 'allowed only after the active dataset has been defined' \
              -e "Unknown command \`BEGIN GPL'" "$work/messages" | grep -v '^$')
    if [ -n "$bad" ]; then
        echo "--- $name: pspp reports:"; echo "$bad"; fail=1
    fi
    if grep -E -q '(^|[^A-Z])TABLES' "$work/expansions"; then
        echo "--- $name: a TABLES command is left in an expansion:"; grep -E '(^|[^A-Z])TABLES' "$work/expansions"; fail=1
    fi
    if ! cmp -s "$case_dir/expected.pspp" "$work/expansions"; then
        echo "--- $name: the expansions differ (expected vs actual):"
        diff -u "$case_dir/expected.pspp" "$work/expansions" | head -n 60
        fail=1
    fi
    [ $fail = 0 ] && echo "ok: $name"
    [ $failed_before = 1 ] && fail=1
    rm -f "$work/messages" "$work/expansions"
done
exit $fail
