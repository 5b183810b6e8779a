#!/usr/bin/env bash
# Hostile input for the programs, too large or too slow for the test suite: each run must end
# within its time limit with the documented status and message, and leave every existing file
# as it was. Prints one line per check; status 1 when any fails.
#   fuzz/hostile-input.sh [BIN_DIR]      (default: build/bin)
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$(realpath "${1:-$root/build/bin}")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0

# check NAME LIMIT_S STATUS STDOUT_GREP STDERR_GREP -- COMMAND...
# An empty pattern expects that stream to be empty; "*" accepts anything.
check() {
  local name=$1 limit=$2 want=$3 out=$4 err=$5
  shift 6
  local start end status problems=()
  start=$(date +%s.%N)
  timeout "$limit" "$@" >stdout 2>stderr
  status=$?
  end=$(date +%s.%N)
  [ "$status" = 124 ] && problems+=("no result within $limit s")
  [ "$status" = "$want" ] || problems+=("status $status, expected $want")
  match() {  # match STREAM_FILE PATTERN
    case $2 in
      "*") return 0 ;;
      "") [ ! -s "$1" ] ;;
      *) grep -qF -- "$2" "$1" ;;
    esac
  }
  match stdout "$out" || problems+=("standard output: $(head -c 200 stdout)")
  match stderr "$err" || problems+=("standard error: $(head -c 200 stderr)")
  if ((${#problems[@]})); then
    failures=$((failures + 1))
    printf 'FAIL %-44s %s\n' "$name" "${problems[*]}"
  else
    printf 'ok   %-44s %6.2f s\n' "$name" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')"
  fi
}
# same FILE SUM NAME: the file still has the checksum taken before the run.
same() {
  if [ "$(sha1sum <"$1")" != "$2" ]; then
    failures=$((failures + 1))
    echo "FAIL $3: $1 was changed"
  fi
}
repeat() { awk -v s="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }

# --- cmdrecast ---
c=$bin/cmdrecast
{ printf 'FREQ '; repeat 'abcdefgh ' 11650000; printf '.\n'; } >long.sps
check "cmdrecast: 100 MB single-line command" 120 0 "" "" -- "$c" long.sps long.out
check "cmdrecast -b: 100 MB single-line command" 120 0 "" "" -- "$c" -b long.sps long.out
[ "$(wc -c <long.out)" = "$(wc -c <long.sps)" ] || { failures=$((failures + 1)); echo "FAIL long command not copied whole"; }
rm -f long.sps long.out

awk 'BEGIN { for (i = 1; i <= 1000000; i++)
  if (i % 10000 == 0) print "TABLES /TABLE a" i " BY b /STATISTICS COUNT."
  else if (i % 10000 == 5000) print "IGRAPH /X1=VAR(a) TYPE=CATEGORICAL /Y=$count /BAR(COUNT)."
  else print "FREQ v" i "." }' >many.sps
check "cmdrecast: 1 000 000 commands" 120 0 "Tables conversion was successful!" "" -- "$c" many.sps many.out
rm -f many.sps many.out

{ printf 'COMPUTE x = '; repeat '(' 20000; printf '1'; repeat ')' 20000; printf '.\n'
  printf 'TABLES /TABLE '; repeat '(' 20000; printf 'a'; repeat ')' 20000; printf '.\n'
  printf 'IGRAPH /X1=VAR'; repeat '(' 20000; printf 'a'; repeat ')' 20000; printf ' /Y=$count /BAR.\n'
} >deep.sps
check "cmdrecast: parentheses 20 000 deep" 60 0 "Tables conversion failed!" "" -- "$c" deep.sps deep.out
grep -q "Igraph conversion failed!" stdout || { failures=$((failures + 1)); echo "FAIL deep IGRAPH not rejected"; }

stack() { awk -v p="$1" -v n="$2" 'BEGIN { printf "("; for (i = 0; i < n; i++) printf "%s%s%d", i ? "+" : "", p, i; printf ")" }'; }
{ printf 'TABLES /TABLE '; stack a 100; printf ' > '; stack b 1000; printf ' BY (STATISTICS) /STATISTICS COUNT.\n'; } >terms.sps
check "cmdrecast: TABLES expanding to 100 000 terms" 60 0 "Tables conversion was successful!" "" -- "$c" terms.sps terms.out
{ printf 'TABLES /TABLE a > '; stack b 100000; printf ' BY c /STATISTICS COUNT.\n'; } >chain.sps
check "cmdrecast: TABLES stacking 100 000 variables" 60 0 "Tables conversion was successful!" "" -- "$c" chain.sps chain.out
{ printf 'TABLES /TABLE '; for i in $(seq 60); do printf '(x%d+y%d) > ' "$i" "$i"; done; printf 'z BY (STATISTICS) /STATISTICS COUNT.\n'; } >huge.sps
check "cmdrecast: TABLES expanding to 2^60 terms" 30 0 "Tables conversion failed!" "" -- "$c" huge.sps huge.out

printf 'FREQ x.\n' >in.sps
sum=$(sha1sum <in.sps)
mkdir folder
check "cmdrecast: output is a folder" 10 1 "" "Error opening output file" -- "$c" in.sps folder
check "cmdrecast: output on a full disk" 10 1 "" "Error writing output file/dev/full" -- "$c" in.sps /dev/full
check "cmdrecast: output is the input" 10 1 "" "The output file is the input file" -- "$c" in.sps in.sps
same in.sps "$sum" "output is the input"
ln -s in.sps link.sps
check "cmdrecast: output is a link to the input" 10 1 "" "The output file is the input file" -- "$c" in.sps link.sps
same in.sps "$sum" "output is a link to the input"
if [ "$(id -u)" != 0 ]; then
  printf 'keep\n' >readonly.sps && chmod a-w readonly.sps
  rsum=$(sha1sum <readonly.sps)
  check "cmdrecast: output is read-only" 10 1 "" "Error opening output file" -- "$c" in.sps readonly.sps
  same readonly.sps "$rsum" "output is read-only"
else
  echo "skip cmdrecast: output is read-only (root writes read-only files)"
fi

# --- jobrecast ---
j=$bin/jobrecast
head -c 1000000 /dev/urandom >binary.spp
check "jobrecast: a binary job file" 30 0 "" "*" -- "$j" binary.spp
[ -s binary.spj ] || grep -q "into XML" stderr || { failures=$((failures + 1)); echo "FAIL binary job: neither a job file nor a message"; }
{ printf "INSERT FILE='a\0b.sps'\nOutput Folder: C:\\\\o\0ut\n"; repeat 'x' 100000000; printf '\n'; } >long.spp
check "jobrecast: NUL bytes and a 100 MB line" 120 0 "" "" -- "$j" long.spp
ln -s nowhere/missing.spj dangling.spj
printf 'Print output on completion: On\n' >dangling.spp
check "jobrecast: job file name is a dangling link" 10 1 "" "Cannot overwrite file dangling.spj" -- "$j" dangling.spp
[ -L dangling.spj ] && [ ! -e nowhere ] || { failures=$((failures + 1)); echo "FAIL dangling link written through"; }
printf 'Print output on completion: On\n' >same.spj
sum=$(sha1sum <same.spj)
check "jobrecast: the job file is the input" 10 1 "" "Cannot overwrite file same.spj" -- "$j" same.spj
same same.spj "$sum" "job file is the input"
mkdir target.spj
cp dangling.spp target.spp
check "jobrecast: the job file name is a folder" 10 1 "" "Cannot overwrite file target.spj" -- "$j" target.spp
ln -s /dev/full full.spj
cp dangling.spp full.spp
check "jobrecast: the job file name leads to /dev/full" 10 1 "" "Cannot overwrite file full.spj" -- "$j" full.spp
# A folder argument is searched for jobs; a folder whose name ends in .spp is no job itself.
mkdir -p folder.spp/inner.spp
check "jobrecast: the legacy file is a folder" 10 0 "0 jobs: 0 converted, 0 failed." "" -- "$j" folder.spp

# --- verprobe ---
v=$bin/verprobe
# A file claiming a PE header and sections far beyond its 5 GB (sparse) size.
{ printf 'MZ'; head -c 58 /dev/zero; printf '\x00\x00\x00\x7f'; } >huge.exe
truncate -s 5G huge.exe
check "verprobe: 5 GB file with headers past its end" 30 0 "*" "" -- "$v" huge.exe
check "verprobe: a folder" 10 0 "*" "" -- "$v" folder
head -c 4096 /dev/urandom >random.exe
check "verprobe: random bytes" 10 0 "*" "" -- "$v" random.exe

echo "$failures failure(s)"
((failures == 0))
