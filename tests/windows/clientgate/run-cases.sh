#!/usr/bin/env bash
# Runs clientgate's Windows cases under Wine (started by scripts/test-windows, which sets WINE and
# WINEPREFIX). usage: run-cases.sh BIN_DIR CASES_DIR
#
# A case folder holds note (what it checks) and expected (standard output and error together,
# with line feeds; compared as CR LF), and either
#   line   a raw command line for showargs, run exactly as written from the work folder
#          C:\cgtest\work; files optional: paths (relative to that folder) to create first;
# or the launcher's own case, run as C:\cgtest\inst\clientgate.exe with the error boxes on
# standard error:
#   vm     optional: stub (a VM that is never created, the default), options (the same, but
#          printing every option), noentry (a library without the entry point), none (no VM
#          library), text (a file that is no library);
#   files  optional: empty files to create, paths relative to C:\cgtest\inst;
#   env    optional: NAME=value lines added to the environment;
#   status optional: the first process's exit status (default 0).
set -uo pipefail
bin=$(realpath "$1") cases=$(realpath "$2")
base=$WINEPREFIX/drive_c/cgtest
out=$(mktemp)
trap 'rm -rf "$out" "$base"' EXIT

failed=0
# Runs the case of folder $dir into $out, setting status.
run_case() {
  rm -rf "$base"
  mkdir -p "$base/work" "$base/inst/JRE/bin/corevm"
  status=0
  if [ -f "$dir/line" ]; then
    cp "$bin/showargs.exe" "$base/work/"
    cp "$bin/showargs.exe" "$base/work/show args.exe"
    if [ -f "$dir/files" ]; then
      while read -r path; do
        mkdir -p "$(dirname "$base/work/$path")"
        : >"$base/work/$path"
      done <"$dir/files"
    fi
    (cd "$base/work" && "$WINE" "$bin/runline.exe" "$(cat "$dir/line")") >"$out" 2>&1
    status=$?
  else
    cp "$bin/clientgate.exe" "$base/inst/"
    vm=$(cat "$dir/vm" 2>/dev/null || echo stub)
    case $vm in
      stub) cp "$bin/stubvm.dll" "$base/inst/JRE/bin/corevm/jvm.dll" ;;
      options) cp "$bin/optionsvm.dll" "$base/inst/JRE/bin/corevm/jvm.dll" ;;
      noentry) cp "$bin/noentryvm.dll" "$base/inst/JRE/bin/corevm/jvm.dll" ;;
      text) echo "not a library" >"$base/inst/JRE/bin/corevm/jvm.dll" ;;
      none) ;;
    esac
    if [ -f "$dir/files" ]; then
      while read -r path; do
        mkdir -p "$(dirname "$base/inst/$path")"
        : >"$base/inst/$path"
      done <"$dir/files"
    fi
    envs=()
    [ -f "$dir/env" ] && mapfile -t envs <"$dir/env"
    # Every copy of the restart chain writes into the pipe: the reader ends with the last one.
    (cd "$base/work" && env -u KOVAClientMaxHeapLevel CLIENTGATE_BOX_TO_STDERR=1 "${envs[@]}" \
      "$WINE" 'C:\cgtest\inst\clientgate.exe' 2>&1 | timeout 60 cat >"$out"; exit "${PIPESTATUS[0]}")
    status=$?
  fi
}

for dir in "$cases"/*/; do
  name=$(basename "$dir")
  want=$(cat "$dir/status" 2>/dev/null || echo 0)
  # Under load Wine now and then fails a start by itself (error 1359 from the process start);
  # a failed case gets one more run, and the line says so. A fault of the program fails both.
  for run in first second; do
    run_case
    [ "$status" = "$want" ] && cmp -s <(perl -pe 's/\n/\r\n/' "$dir/expected") "$out" && break
    [ $run = first ] && echo "     (second run of clientgate case $name: the first failed)"
  done
  if [ "$status" = "$want" ] && cmp -s <(perl -pe 's/\n/\r\n/' "$dir/expected") "$out"; then
    echo "ok   clientgate case $name"
  else
    echo "FAIL clientgate case $name: $(cat "$dir/note") (status $status, expected $want)"
    diff <(perl -pe 's/\n/\r\n/' "$dir/expected") "$out" | cat -A | head -40
    failed=1
  fi
done
exit $failed
