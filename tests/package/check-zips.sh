#!/usr/bin/env bash
# Checks the Windows zips: the four programs, the README with this version and Windows line
# ends, the manual pages as plain text, and the copyright files of what the programs contain.
# usage: check-zips.sh VERSION ZIP...
set -u
version=$1
shift
[ $# -gt 0 ] || { echo "FAIL no zip to check"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for zip in "$@"; do
  name=$(basename "$zip")
  problems=()
  rm -rf "$work/zip" && mkdir "$work/zip"
  unzip -q "$zip" -d "$work/zip" || problems+=("cannot be unpacked")
  (cd "$work/zip" && find . -type f | sed 's|^\./||' | sort) >"$work/files"
  printf '%s\n' cmdrecast.exe jobrecast.exe clientgate.exe verprobe.exe README.txt \
    doc/cmdrecast.txt doc/jobrecast.txt doc/clientgate.txt doc/verprobe.txt \
    licenses/xerces-c.txt licenses/mingw-w64.txt licenses/gcc-runtime.txt | sort |
    diff -u - "$work/files" >"$work/files.diff" || problems+=("unexpected files: $(cat "$work/files.diff")")
  readme=$work/zip/README.txt
  head -n 1 "$readme" | grep -q "^recast $version for Windows" || problems+=("README does not name version $version")
  grep -q $'[^\r]$' "$readme" && problems+=("README has lines without CR LF")
  for page in "$work"/zip/doc/*.txt; do
    program=$(basename "$page" .txt)
    grep -q -- "--version" "$page" && grep -q "$version" "$page" && ! grep -q $'\b' "$page" ||
      problems+=("doc/$program.txt is not the plain manual page of this version")
  done
  if ((${#problems[@]})); then
    echo "FAIL $name"
    printf '     %s\n' "${problems[@]}"
    failed=1
  else
    echo "ok   $name"
  fi
done
exit $failed
