#!/bin/bash
# Benchmark of verprobe beside exiftool on the same files: the mingw-w64 runtime DLLs, the test
# fixtures and a generated 200 MB file with its version resource at the end. Prints files per
# second, and verprobe's time on a small file against the 200 MB one (reading must not depend on
# file size). Never part of the test suite.
# usage: bench/verprobe/run.sh [VERPROBE]   (default: build/bin/verprobe, built when missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
verprobe=${1:-$root/build/bin/verprobe}
rounds=${ROUNDS:-5}

need() {  # need COMMAND PACKAGE
    command -v "$1" >/dev/null && return
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing $1: install the Debian package $2" >&2
        exit 1
    fi
    apt-get install -y -qq "$2" >/dev/null || { apt-get update -qq && apt-get install -y -qq "$2" >/dev/null; }
}
need x86_64-w64-mingw32-gcc mingw-w64
need exiftool libimage-exiftool-perl

if [ ! -x "$verprobe" ]; then
    cmake -S "$root" -B "$root/build" >/dev/null
    cmake --build "$root/build" -j2 --target verprobe >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/make-large-pe.sh" "$root/tests/verprobe/fixtures/english.exe" "$work/large.exe" 200

mapfile -t dlls < <(find /usr/lib/gcc/*-w64-mingw32 /usr/*-w64-mingw32/lib -name '*.dll' | sort)
files=("${dlls[@]}" "$root"/tests/verprobe/fixtures/*.exe "$root"/tests/verprobe/fixtures/*.dll
       "$work/large.exe")
count=${#files[@]}

now() { date +%s.%N; }
rate() { awk -v n="$1" -v s="$2" -v e="$3" 'BEGIN { printf "%10.0f files/s\n", n / (e - s) }'; }
per_run_ms() { awk -v n="$1" -v s="$2" -v e="$3" 'BEGIN { printf "%8.3f ms", 1000 * (e - s) / n }'; }

echo "files: $count (${#dlls[@]} mingw-w64 runtime DLLs, the test fixtures, one 200 MB file); $rounds rounds"

start=$(now)
for ((r = 0; r < rounds; r++)); do
    for f in "${files[@]}"; do "$verprobe" "$f" >/dev/null; done
done
printf '%-40s' "verprobe, one process per file:"; rate $((count * rounds)) "$start" "$(now)"

# What starting a process costs at all, for scale.
start=$(now)
for ((r = 0; r < rounds; r++)); do
    for f in "${files[@]}"; do /bin/true "$f"; done
done
printf '%-40s' "(process start alone, /bin/true:"; rate $((count * rounds)) "$start" "$(now)" | sed 's/$/)/'

start=$(now)
for f in "${files[@]}"; do exiftool -q -q -FileVersion -CompanyName "$f" >/dev/null || true; done
printf '%-40s' "exiftool, one process per file:"; rate "$count" "$start" "$(now)"

start=$(now)
for ((r = 0; r < rounds; r++)); do
    exiftool -q -q -FileVersion -CompanyName "${files[@]}" >/dev/null || true
done
printf '%-40s' "exiftool, one process for all files:"; rate $((count * rounds)) "$start" "$(now)"

runs=$((rounds * 40))
small="$root/tests/verprobe/fixtures/english.exe"
start=$(now)
for ((r = 0; r < runs; r++)); do "$verprobe" "$small" >/dev/null; done
end=$(now)
printf '%-40s%s' "verprobe per run, 4 KB vs 200 MB file:" "$(per_run_ms $runs "$start" "$end")"
start=$(now)
for ((r = 0; r < runs; r++)); do "$verprobe" "$work/large.exe" >/dev/null; done
echo " vs$(per_run_ms $runs "$start" "$(now)")"
