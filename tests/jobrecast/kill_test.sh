#!/usr/bin/env bash
# jobrecast stopped before it completes leaves no job file, and a job file that appears while
# it runs is never replaced. Two ways to stop it at a known point:
# - strace's fault injection sends the signal exactly when the job file's bytes are written,
#   or when the finished file is moved into place;
# - the legacy job comes through a FIFO: once more than a pipe's buffer of it has been written,
#   jobrecast is known to be reading, past its existence check.
# Usage: kill_test.sh JOBRECAST
set -u
jobrecast=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0

fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# start NAME: a fresh folder with job.spp as a FIFO, jobrecast reading it, and a writer that
# sends 20 000 lines (about 360 KB), then waits for the file "go" before the last line.
start() {
  work=$scratch/$1/work control=$scratch/$1/control
  mkdir -p "$work" "$control"
  mkfifo "$work/job.spp"
  (cd "$work" && exec "$jobrecast" job.spp) 2>"$control/stderr" &
  pid=$!
  {
    yes '*Output Type: 0.' | head -n 20000
    touch "$control/sent"
    for _ in $(seq 1200); do [ -e "$control/go" ] && break; sleep 0.05; done
    printf "INSERT FILE='a.sps'\r\n"
  } >"$work/job.spp" &
  writer=$!
  for _ in $(seq 1200); do [ -e "$control/sent" ] && return 0; sleep 0.05; done
  fail "$1: jobrecast did not read its input"
  return 1
}

# Only the FIFO (and what the case put there) may be left: no job file, no temporary file.
leftovers() { (cd "$work" && ls -A | grep -v -x -e job.spp ${1:+-e "$1"}); }

# at SYSCALLS SIGNAL: runs jobrecast on a small job in a fresh folder and sends SIGNAL on its
# first call of one of SYSCALLS; the folder is $work, the exit status $status.
at() {
  work=$scratch/at-$1-$2
  mkdir -p "$work"
  printf "INSERT FILE='a.sps'\r\nOutput Folder: C:\\out\r\n" >"$work/job.spp"
  # The inner shell reports the signal death; the outer one keeps that notice off the log.
  status=$({ (cd "$work" && exec strace -f -qq -o /dev/null -e trace="$1" -e inject="$1":signal="$2":when=1 \
    "$jobrecast" job.spp) 2>/dev/null; echo $?; } 2>/dev/null)
}

if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "skip signals at the job file's write and move (no strace, or tracing not allowed)"
else
  at write KILL
  [ ! -e "$work/job.spj" ] && echo "ok   SIGKILL while writing the job file leaves no job file" ||
    fail "SIGKILL while writing the job file left job.spj ($(wc -c <"$work/job.spj") bytes)"
  at write TERM
  left=$(leftovers)
  [ "$status" -gt 128 ] && [ -z "$left" ] &&
    echo "ok   SIGTERM while writing the job file leaves nothing, temporary file included" ||
    fail "SIGTERM while writing the job file: status $status, left: $left"
  # Killed as the move starts: the job file is either absent or whole.
  at rename,renameat,renameat2,link KILL
  if [ ! -e "$work/job.spj" ] || tail -n 1 "$work/job.spj" | grep -qx '</job>'; then
    echo "ok   SIGKILL at the move leaves no partial job file"
  else
    fail "SIGKILL at the move left a partial job.spj"
  fi
fi

for signal in KILL TERM INT; do
  start "$signal" || continue
  kill -s "$signal" "$pid"
  { wait "$pid"; status=$?; } 2>/dev/null
  kill "$writer" 2>/dev/null
  wait "$writer" 2>/dev/null
  [ "$status" -gt 128 ] || fail "SIG$signal: status $status, expected death by the signal"
  left=$(leftovers)
  [ -z "$left" ] && echo "ok   SIG$signal while reading leaves no job file" ||
    fail "SIG$signal while reading left: $left"
done

start planted && {
  printf 'theirs\n' >"$work/job.spj"
  touch "$control/go"
  wait "$pid"
  status=$?
  wait "$writer"
  expected=$(printf 'Cannot overwrite file job.spj.\n\n')
  if [ "$status" = 1 ] && [ "$(cat "$control/stderr")" = "$expected" ] &&
     [ "$(cat "$work/job.spj")" = theirs ] && [ -z "$(leftovers job.spj)" ]; then
    echo "ok   a job file planted while reading is kept: cannot-overwrite, status 1"
  else
    fail "planted job file: status $status, stderr '$(cat "$control/stderr")', job.spj '$(cat "$work/job.spj")', left: $(leftovers job.spj)"
  fi
}

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
