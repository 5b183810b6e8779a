#!/bin/bash
# Makes a large PE file whose version resource sits at its very end: the headers of a small PE
# file, zeros up to the requested size, then its resource section, moved there by rewriting the
# section's file offset.
# usage: make-large-pe.sh SMALL_PE OUTPUT SIZE_MB
set -euo pipefail
src=$1 out=$2 megabytes=$3

u() { od -An -t "u$2" -j "$1" -N "$2" "$src" | tr -d ' '; }
le32() {
    local v
    v=$(printf '%08x' "$1")
    printf "\\x${v:6:2}\\x${v:4:2}\\x${v:2:2}\\x${v:0:2}"
}

pe=$(u 60 4)
sections=$(u $((pe + 6)) 2)
table=$((pe + 24 + $(u $((pe + 20)) 2)))
entry=
for ((i = 0; i < sections; i++)); do
    if [ "$(head -c $((table + 40 * i + 5)) "$src" | tail -c 5)" = .rsrc ]; then
        entry=$((table + 40 * i))
    fi
done
[ -n "$entry" ] || { echo "$src has no resource section" >&2; exit 1; }
raw_size=$(u $((entry + 16)) 4)
raw_offset=$(u $((entry + 20)) 4)
new_offset=$((megabytes * 1024 * 1024 - raw_size))  # stays a multiple of the file alignment

head -c "$raw_offset" "$src" >"$out"
dd if=/dev/zero bs=1M count="$megabytes" status=none >>"$out"
truncate -s "$new_offset" "$out"
tail -c +$((raw_offset + 1)) "$src" | head -c "$raw_size" >>"$out"
le32 "$new_offset" | dd of="$out" bs=1 seek=$((entry + 20)) conv=notrunc status=none
