#!/usr/bin/env bash
# Runs each case under cases/: copies its input/ into a fresh folder, runs jobrecast
# there with the words of `args` (default: job.spp), then checks the exit status
# (`status`, default 0), standard output and standard error (`stdout`, `stderr`, default
# empty), that every job file of expected/ is valid XML of the job schema, and that the
# folder then holds exactly input/ overlaid with expected/ (dates replaced by DATE):
# nothing extra, nothing changed. An `fsize` file limits the size of written files (KiB).
# With RECAST_CASE_SECOND_RUN=1 a failed case runs once more from a fresh copy (for emulated
# runs, where the emulator itself now and then fails a start); the second run decides.
# Usage: run_cases.sh JOBRECAST SPJCHECK SCHEMA CASES
set -u
shopt -s nullglob
jobrecast=$(realpath "$1") spjcheck=$(realpath "$2") schema=$(realpath "$3") cases=$(realpath "$4")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

for case in "$cases"/*/; do
  case=${case%/}
  name=${case##*/}
  for run in first second; do
    rm -rf "${scratch:?}/$name"
    work=$scratch/$name/run want=$scratch/$name/want
    mkdir -p "$work" "$want"
    [ -d "$case/input" ] && cp -a "$case/input/." "$work/" && cp -a "$case/input/." "$want/"
    [ -d "$case/expected" ] && cp -a "$case/expected/." "$want/"
    args=(job.spp)
    [ -f "$case/args" ] && read -ra args < "$case/args"

    (
      cd "$work" || exit 99
      if [ -f "$case/fsize" ]; then trap '' XFSZ; ulimit -f "$(cat "$case/fsize")"; fi
      exec "$jobrecast" "${args[@]}"
    ) > "$scratch/$name/stdout" 2> "$scratch/$name/stderr"
    status=$?

    problems=()
    expected_status=$(cat "$case/status" 2>/dev/null || echo 0)
    [ "$status" = "$expected_status" ] || problems+=("exit status $status, expected $expected_status")
    for stream in stdout stderr; do
      expected_stream=$case/$stream
      [ -f "$expected_stream" ] || expected_stream=/dev/null
      diff -u "$expected_stream" "$scratch/$name/$stream" > "$scratch/$name/$stream.diff" ||
        problems+=("$stream differs:
$(cat "$scratch/$name/$stream.diff")")
    done
    if [ -d "$case/expected" ]; then
      while IFS= read -r job; do
        [ -f "$work/$job" ] && ! "$spjcheck" "$schema" "$work/$job" 2>&1 &&
          problems+=("$job does not parse back as a valid job file")
      done < <(cd "$case/expected" && find . -name '*.spj' -type f)
    fi
    find "$work" -name '*.spj' -type f -exec sed -i -E \
      's/ date="[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}"/ date="DATE"/' {} +
    diff -r -u --no-dereference "$want" "$work" > "$scratch/$name/files.diff" ||
      problems+=("files differ from input/ + expected/:
$(cat "$scratch/$name/files.diff")")

    ((${#problems[@]})) && [ $run = first ] && [ "${RECAST_CASE_SECOND_RUN:-}" = 1 ] || break
    echo "     (second run of $name: the first failed)"
  done
  if ((${#problems[@]})); then
    failures=$((failures + 1))
    echo "FAIL $name: $(cat "$case/note")"
    printf '  %s\n' "${problems[@]}"
  else
    echo "ok   $name"
  fi
done

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
