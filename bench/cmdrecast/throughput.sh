#!/usr/bin/env bash
# Throughput and peak memory of cmdrecast on generated syntax files, with the time of copying
# the same file by cp for scale. Two mixes per size: the realistic one, and one of short
# commands (about 60 bytes each) where the cost of each command weighs most.
# Usage: bench/cmdrecast/throughput.sh [sizes in MB...]   (default: 10 100 200 500)
#   RECAST_BENCH_MIXES  mixes to run (default "realistic short")
#   RECAST_BENCH_REPEAT runs of each copy and conversion; the best of them is shown (default 3),
#                       as other work on a shared machine only ever adds time
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${RECAST_BUILD_DIR:-$root/build}
cmake --build "$build" --target cmdrecast gen_syntax measure -j2 >/dev/null
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10 100 200 500)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
least() { if [ -z "$1" ]; then echo "$2"; else awk "BEGIN { print ($1 < $2) ? $1 : $2 }"; fi; }
mixes=(${RECAST_BENCH_MIXES:-realistic short})
# MB/s by processor time (user + system) as well: on a shared machine the wall time also
# holds the waits for a core. The converter flushes its output to the disk before moving it into
# place, so "cp+sync" (a copy flushed the same way) is the copy its wall time compares with.
# What any run costs before its first byte (process start, libraries, locale): a one-line file.
printf 'FREQ x.\n' >"$work/one.sps"
start_cpu=""
for ((run = 0; run < 5; run++)); do
  "$build/bin/measure" "$work/time" "$build/bin/cmdrecast" "$work/one.sps" "$work/out.sps" >/dev/null
  read -r _ user sys _ <"$work/time"
  start_cpu=$(least "$start_cpu" "$(calc "$user + $sys")")
done
echo "start-up (a one-line file): $start_cpu s cpu"
printf '%-10s %6s %8s %12s %10s %10s %10s %10s %12s\n' "mix" "MB" "cp s" "cp+sync s" "convert s" \
    "cpu s" "MB/s" "MB/s cpu" "peak RSS MB"
for mb in "${sizes[@]}"; do
  for mix in "${mixes[@]}"; do
    in=$work/in-$mb.sps
    "$build/bin/gen_syntax" "$mb" "$mix" >"$in"
    bytes=$(stat -c %s "$in")
    cat "$in" >/dev/null  # warm the page cache for both runs
    copy="" synced="" wall="" cpu="" rss_kb=0
    for ((run = 0; run < ${RECAST_BENCH_REPEAT:-3}; run++)); do
      t0=$(now); cp "$in" "$work/copy.sps"; t1=$(now); sync "$work/copy.sps"; t2=$(now)
      rm -f "$work/copy.sps"
      copy=$(least "$copy" "$(calc "$t1 - $t0")")
      synced=$(least "$synced" "$(calc "$t2 - $t0")")
      # To the microsecond: a 10 MB file takes a few hundredths of a second.
      "$build/bin/measure" "$work/time" "$build/bin/cmdrecast" "$in" "$work/out.sps" >/dev/null
      read -r run_wall user sys run_rss <"$work/time"
      wall=$(least "$wall" "$run_wall")
      cpu=$(least "$cpu" "$(calc "$user + $sys")")
      ((run_rss > rss_kb)) && rss_kb=$run_rss
    done
    printf '%-10s %6s %8.3f %12.3f %10.3f %10.3f %10.1f %10.1f %12.1f\n' "$mix" "$mb" "$copy" "$synced" \
        "$wall" "$cpu" "$(calc "$bytes / 1000000 / $wall")" "$(calc "$bytes / 1000000 / $cpu")" \
        "$(calc "$rss_kb / 1024")"
    rm -f "$in" "$work/out.sps"
  done
done
