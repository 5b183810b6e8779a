#!/usr/bin/env bash
# What --diff costs beside --in-place on a file in which every other line is a TABLES command
# (the shape where a whole-file line diff grows with the square of the file): wall and processor
# time and peak memory of each, the best of three runs, at each size.
# Usage: bench/cmdrecast/diff.sh [sizes in MB...]   (default: 1 10 30)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${RECAST_BUILD_DIR:-$root/build}
cmake --build "$build" --target cmdrecast measure -j2 >/dev/null
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10 30)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
least() { if [ -z "$1" ]; then echo "$2"; else awk "BEGIN { print ($1 < $2) ? $1 : $2 }"; fi; }
# Lines of about 24 bytes, a FREQ and a TABLES command by turns, up to the size.
generate() {  # generate MB FILE
  awk -v bytes=$(($1 * 1000000)) 'BEGIN {
    for (i = 0; total < bytes; i++) {
      line = (i % 2) ? "TABLES /TABLE = r" i " BY q." : "FREQ v" i "."
      print line; total += length(line) + 1
    } }' >"$2"
}

printf "%6s %8s %12s %10s %10s %12s\n" "MB" "lines" "mode" "wall s" "cpu s" "peak RSS MB"
for mb in "${sizes[@]}"; do
  in=$work/in.sps
  generate "$mb" "$in"
  lines=$(wc -l <"$in")
  mkdir -p "$work/tree"
  for mode in in-place diff; do
    wall="" cpu="" rss_kb=0
    for ((run = 0; run < ${RECAST_BENCH_REPEAT:-3}; run++)); do
      cp "$in" "$work/tree/file.sps"
      # Run where the file lies below, as a diff names files relative to the current folder.
      (cd "$work" && "$build/bin/measure" "$work/time" "$build/bin/cmdrecast" --$mode -q tree/file.sps >/dev/null 2>&1) || true
      read -r run_wall user sys run_rss <"$work/time"
      wall=$(least "$wall" "$run_wall")
      cpu=$(least "$cpu" "$(calc "$user + $sys")")
      ((run_rss > rss_kb)) && rss_kb=$run_rss
    done
    printf '%6s %8s %12s %10.3f %10.3f %12.1f\n' "$mb" "$lines" "--$mode" "$wall" "$cpu" "$(calc "$rss_kb / 1024")"
  done
done
