#!/usr/bin/env bash
# Benchmarks of the TABLES to CTABLES conversion, on one core:
#   throughput: a file of 100 000 realistic TABLES commands, in commands per second (goal 20 000);
#   growth: one table expression expanding to n*n terms, for growing n; the 10 000-term run
#           must take under a second and the cost per output byte must not grow with n.
# Usage: bench/cmdrecast/tables/run.sh [path/to/cmdrecast]   (default: build/bin/cmdrecast)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
program=${1:-$root/build/bin/cmdrecast}
[ -x "$program" ] || { echo "no cmdrecast at $program (build first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one_core=()
command -v taskset >/dev/null && one_core=(taskset -c 0)

# "cpu wall": the processor seconds (user + system) and the elapsed seconds of converting $1
# into $2. The goals are judged on processor time, which other work on a shared machine
# does not inflate.
time_run() {
    local TIMEFORMAT='%3U %3S %3R' figures
    figures=$( { time "${one_core[@]}" "$program" "$1" "$2" >/dev/null; } 2>&1 )
    awk -v f="$figures" 'BEGIN { split(f, t, " "); printf "%.3f %.3f\n", t[1] + t[2], t[3] }'
}

commands=100000
awk -v mode=mix -v count=$commands -f "$here/generate.awk" >"$work/mix.sps"
read -r cpu wall < <(time_run "$work/mix.sps" "$work/mix.out")
converted=$(grep -c '^CTABLES$' "$work/mix.out" || true)
awk -v n=$commands -v cpu="$cpu" -v wall="$wall" -v c="$converted" 'BEGIN {
    rate = n / cpu
    printf "throughput: %d commands (%d converted): %s s processor time, %s s elapsed\n", n, c, cpu, wall
    printf "            %.0f commands per processor second (goal 20000: %s)\n", rate, (rate >= 20000 ? "met" : "MISSED")
}'

echo "growth: terms  output bytes  processor s  ns per output byte"
for n in 25 50 100 141; do
    awk -v mode=grow -v size=$n -f "$here/generate.awk" >"$work/grow.sps"
    read -r cpu wall < <(time_run "$work/grow.sps" "$work/grow.out")
    bytes=$(sed -n '/^CTABLES$/,/End CTABLES/p' "$work/grow.out" | wc -c)
    awk -v t=$((n * n)) -v b="$bytes" -v s="$cpu" 'BEGIN {
        note = ""
        if (t == 10000) note = (s < 1) ? "   (10 000 terms under 1 s: met)" : "   (10 000 terms under 1 s: MISSED)"
        printf "        %6d  %12d  %11s  %8.1f%s\n", t, b, s, s * 1e9 / b, note
    }'
done
