#!/usr/bin/env bash
# Files per second and peak memory of cmdrecast on a generated project tree: a shell loop calling
# the single-file form once per file, beside the project mode with -j 1 and -j 2.
# Usage: bench/cmdrecast/project.sh [files] [loop sample]   (default: 10000 files; the loop
# runs over the first 1000 of them and its rate is taken from those)
# Targets: -j 1 at least 10x the loop's files per second; -j 2 at least 1.7x -j 1; peak memory
# under 64 MB + 16 MB per job. Run it when the machine is otherwise quiet (see uptime).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${RECAST_BUILD_DIR:-$root/build}
cmake --build "$build" --target cmdrecast gen_project -j2 >/dev/null
files=${1:-10000}
sample=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v /usr/bin/time >/dev/null || { [ "$(id -u)" = 0 ] && apt-get install -y -qq time >/dev/null; }
calc() { awk "BEGIN { printf \"%.1f\", $1 }"; }
program=$build/bin/cmdrecast

"$build/bin/gen_project" "$work/tree" "$files"
(cd "$work" && find tree -type f -iname '*.sps' | sort) >"$work/list"
count=$(wc -l <"$work/list")
echo "tree: $count syntax files, $(du -sm "$work/tree" | cut -f1) MB; load: $(uptime | sed 's/.*load average: //')"
cat $(sed "s|^|$work/|" "$work/list") >/dev/null  # warm the page cache for every run

head -n "$sample" "$work/list" >"$work/sample"
start=$(date +%s.%N)
(cd "$work" && while IFS= read -r f; do
    mkdir -p "loop/$(dirname "$f")"
    "$program" "$f" "loop/$f" >/dev/null
done <sample)
loop_wall=$(awk "BEGIN { print $(date +%s.%N) - $start }")
loop_rate=$(calc "$(wc -l <"$work/sample") / $loop_wall")
printf '%-22s %8s %10s %12s\n' "run" "files/s" "wall s" "peak RSS MB"
printf '%-22s %8s %10.2f %12s\n' "shell loop ($(wc -l <"$work/sample") files)" "$loop_rate" "$loop_wall" "-"

for jobs in 1 2; do
    rm -rf "$work/out"
    (cd "$work" && /usr/bin/time -f '%e %M' -o time "$program" -q -j "$jobs" --output-dir out tree >/dev/null) || true
    read -r wall rss_kb <"$work/time"
    rate=$(calc "$count / $wall")
    printf '%-22s %8s %10.2f %12s\n' "project -j $jobs" "$rate" "$wall" "$(calc "$rss_kb / 1024")"
    eval "rate_$jobs=$rate"
done
echo "-j 1 / loop: $(calc "$rate_1 / $loop_rate")x (target 10); -j 2 / -j 1: $(awk "BEGIN { printf \"%.2f\", $rate_2 / $rate_1 }")x (target 1.7)"
