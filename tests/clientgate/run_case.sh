#!/usr/bin/env bash
# Runs one end-to-end case of clientgate in a throw-away installation.
# usage: run_case.sh PROGRAM CLIENT_DIR VM_LIBRARY STUB_VM_LIBRARY CASE_DIR
#
# A case folder holds: note (what it checks), expected (all the output, standard output and
# error interleaved, with @INST@ for the installation folder and @WORK@ for the working
# folder), and optionally: args (one program argument a line), env (NAME=value lines: the
# whole environment), status (exit status of the first process, default 0) and setup (lines
# "jar PATH", "file PATH", "remove PATH", "classes PATH" or "stubvm", PATH starting with
# inst/ or work/). The installation gets the program, java.security, the VM library and
# qz-3.1.0.0/lib/client.jar; common/ext/lib/kova.common/ is there and empty.
set -euo pipefail
program=$1 client_dir=$2 vm=$3 stub_vm=$4 case_dir=$5

base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
inst="$base/kova client"
work="$base/work"
mkdir -p "$inst/JRE/bin/corevm" "$inst/common/ext/lib/kova.common" "$inst/qz-3.1.0.0/lib" "$work"
# A copy, not a link: the program finds its installation from its own resolved path.
cp "$program" "$inst/clientgate"
cp "$client_dir/client.jar" "$inst/qz-3.1.0.0/lib/client.jar"
: >"$inst/java.security"
ln -s "$vm" "$inst/JRE/bin/corevm/libjvm.so"

resolve() {
  case $1 in
    inst/*) printf '%s\n' "$inst/${1#inst/}" ;;
    work/*) printf '%s\n' "$work/${1#work/}" ;;
    *) echo "setup: bad path '$1'" >&2; exit 2 ;;
  esac
}
if [[ -f $case_dir/setup ]]; then
  while read -r verb path; do
    [[ $verb == stubvm ]] && { ln -sfn "$stub_vm" "$inst/JRE/bin/corevm/libjvm.so"; continue; }
    target=$(resolve "$path")
    case $verb in
      jar) mkdir -p "$(dirname "$target")"; cp "$client_dir/client.jar" "$target" ;;
      file) mkdir -p "$(dirname "$target")"; : >"$target" ;;
      classes) mkdir -p "$target"; cp -r "$client_dir/classes/." "$target" ;;
      remove) rm -rf "$target" ;;
      *) echo "setup: unknown verb '$verb'" >&2; exit 2 ;;
    esac
  done <"$case_dir/setup"
fi

args=() envs=()
[[ -f $case_dir/args ]] && mapfile -t args <"$case_dir/args"
[[ -f $case_dir/env ]] && mapfile -t envs <"$case_dir/env"
expected_status=$(cat "$case_dir/status" 2>/dev/null || echo 0)

# The whole environment is the case's own; only sanitizer settings are carried over.
# A restart leaves a detached copy running: every process of the chain writes into the
# pipe, so the reader ends only when the last one has ended (or at the time limit).
cd "$work"
set +e
sanitizer_envs=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -v $name ]] && sanitizer_envs+=("$name=${!name}")
done
env -i "${sanitizer_envs[@]}" "${envs[@]}" "$inst/clientgate" "${args[@]}" 2>&1 | timeout 30 cat >"$base/out"
statuses=("${PIPESTATUS[@]}")
set -e

sed -e "s|@INST@|$inst|g" -e "s|@WORK@|$work|g" "$case_dir/expected" >"$base/expected"
failed=0
if ! diff -u "$base/expected" "$base/out"; then failed=1; fi
if [[ ${statuses[1]} != 0 ]]; then echo "output not complete within the time limit"; failed=1; fi
if [[ ${statuses[0]} != "$expected_status" ]]; then
  echo "exit status ${statuses[0]}, expected $expected_status"
  failed=1
fi
exit $failed
