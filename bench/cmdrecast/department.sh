#!/usr/bin/env bash
# A department's tree through the project mode: files per second of --output-dir (outputs made
# durable in batches) beside --check, at -j 1 and -j 2; and peak memory of --check with
# --report and --html on trees of growing size.
# Usage: bench/cmdrecast/department.sh [files] [memory sizes...]
#   (default: 3000 files for the throughput; 1000 10000 for memory, add 100000 by hand)
# Set OLD_CMDRECAST to a previous build's program to see it beside (same runs).
# Targets: --output-dir at least 60 % of --check's files per second at -j 1; --output-dir -j 2
# at least 1.7 x -j 1; peak memory with --report and --html at most 64 MB and within 10 % from
# the smallest tree to the largest. Run it when the machine is otherwise quiet (see uptime).
# "busy s" is what the whole machine spent, kernel threads included, so it shows where the
# processors run out; the copy line shows what writing the same bytes costs here by itself.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${RECAST_BUILD_DIR:-$root/build}
cmake --build "$build" --target cmdrecast gen_project measure -j2 >/dev/null
files=${1:-3000}
shift || true
sizes=${*:-1000 10000}
work=$(mktemp -d "${BENCH_DIR:-$build}/department.XXXXXX")  # on the disk the outputs would be on
trap 'rm -rf "$work"' EXIT
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
# Processor seconds the whole machine was busy, kernel threads (write-back) included.
busy() { awk '/^cpu / { printf "%.2f\n", ($2 + $3 + $4 + $7 + $8) / 100 }' /proc/stat; }
# The best of three: wall seconds, peak resident KiB, and the machine's busy processor seconds
# during the fastest run.
best() {
    local best_wall="" best_rss="" best_busy=""
    for _ in 1 2 3; do
        rm -rf "$work/out"
        sync
        local before after
        before=$(busy)
        "$build/bin/measure" "$work/time" "$@" >/dev/null 2>&1 || true
        after=$(busy)
        read -r wall _ _ rss <"$work/time"
        if [ -z "$best_wall" ] || awk "BEGIN { exit !($wall < $best_wall) }"; then
            best_wall=$wall
            best_busy=$(calc "$after - $before")
        fi
        if [ -z "$best_rss" ] || [ "$rss" -lt "$best_rss" ]; then best_rss=$rss; fi
    done
    echo "$best_wall $best_rss $best_busy"
}

"$build/bin/gen_project" "$work/tree" "$files" 40
count=$(find "$work/tree" -type f -iname '*.sps' | wc -l)
echo "tree: $count syntax files, $(du -sm "$work/tree" | cut -f1) MB on $(df -T "$work" | awk 'NR == 2 { print $2 }'); load: $(uptime | sed 's/.*load average: //')"
cat $(find "$work/tree" -type f) >/dev/null  # warm the page cache
printf '%-34s %8s %8s %8s\n' "run" "files/s" "wall s" "busy s"
programs="$build/bin/cmdrecast"
[ -n "${OLD_CMDRECAST:-}" ] && programs="$programs $OLD_CMDRECAST"
for program in $programs; do
    label=$([ "$program" = "$build/bin/cmdrecast" ] && echo "" || echo "old ")
    for jobs in 1 2; do
        for mode in check output; do
            if [ $mode = check ]; then set -- --check; else set -- --output-dir "$work/out"; fi
            read -r wall _ machine < <(best "$program" -q -j "$jobs" "$@" "$work/tree")
            rate=$(calc "$count / $wall")
            printf '%-34s %8s %8s %8s\n' "${label}--$mode -j $jobs" "$rate" "$wall" "$machine"
            eval "wall_${label:+old_}${mode}_$jobs=$wall"
            eval "rate_${label:+old_}${mode}_$jobs=$rate"
        done
    done
done
echo "--output-dir / --check at -j 1: $(calc "$rate_output_1 / $rate_check_1") (target 0.60); --output-dir -j 2 / -j 1: $(calc "$rate_output_2 / $rate_output_1") (target 1.70)"
# What writing the bytes costs here by itself: the tree copied by cp and made durable.
read -r copy _ copy_busy < <(best sh -c 'cp -r "$1" "$2" && sync -f "$2"' sh "$work/tree" "$work/out")
echo "cp -r of the tree, then syncfs: $copy s, busy $copy_busy s; --check -j 1 then that copy, one after the other: $(calc "$wall_check_1 / ($wall_check_1 + $copy)") of --check's files/s; $(nproc) processors"

printf '\n%-34s %8s %10s %10s\n' "--check -j 2 --report --html" "files" "commands" "peak MB"
for size in $sizes; do
    rm -rf "$work/mem" && "$build/bin/gen_project" "$work/mem" "$size" 40
    read -r _ rss _ < <(best "$build/bin/cmdrecast" --check -q -j 2 --report "$work/r.json" --html "$work/r.html" "$work/mem")
    commands=$(grep -c '"kind"' "$work/r.json" || true)
    printf '%-34s %8s %10s %10s\n' "" "$size" "$commands" "$(calc "$rss / 1024")"
    rm -rf "$work/r_files"
done
