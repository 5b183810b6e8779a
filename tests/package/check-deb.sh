#!/usr/bin/env bash
# Checks the Debian package as a user receives it, without installing it: lintian finds no
# error or warning, the control fields and file list are the intended ones, and the programs
# unpacked into a scratch folder answer --version, convert a syntax file (the same bytes as
# the build's own cmdrecast), a job and a fixture, and every manual page renders without
# warnings.
# usage: check-deb.sh DEB VERSION SOURCE_ROOT REFERENCE_CMDRECAST
set -u
deb=$(realpath "$1") version=$2 root=$(realpath "$3") reference=$(realpath "$4")
[ -f "$deb" ] || { echo "FAIL no package at $1"; exit 1; }
programs=(cmdrecast jobrecast clientgate verprobe)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
result() {  # result STATUS WHAT [DETAIL FILE]
    if [ "$1" = 0 ]; then
        echo "ok   $2"
    else
        echo "FAIL $2"
        [ -n "${3:-}" ] && sed 's/^/     /' "$3" | head -n 40
        failed=1
    fi
}

# lintian: no error, no warning (its notice about running as root is no finding).
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1
status=$?
result $status "lintian: no error or warning" "$work/lintian"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ]
result $? "package version $(field Version) is the project version $version"
field Depends | grep -q 'libxerces-c3\.2' && field Depends | grep -q 'libstdc++6'
result $? "depends on Xerces-C and the C++ runtime: $(field Depends)"
field Suggests | grep -q 'java-runtime'
result $? "suggests a Java runtime"
! field Depends | grep -q -i 'jre\|java'
result $? "no Java runtime among the dependencies"

expected_files=(usr/share/doc/recast/changelog.gz usr/share/doc/recast/copyright)
for program in "${programs[@]}"; do
    expected_files+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$work/files"
printf '%s\n' "${expected_files[@]}" | sort | diff -u - "$work/files" >"$work/files.diff"
result $? "the package holds the programs, the manual pages and the documentation" "$work/files.diff"

tree=$work/tree
dpkg-deb -x "$deb" "$tree"
bin=$tree/usr/bin

for program in "${programs[@]}"; do
    [ "$("$bin/$program" --version 2>&1)" = "$program $version" ]
    result $? "installed $program --version says $program $version"
    page=$tree/usr/share/man/man1/$program.1.gz
    MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/man-warnings"
    status=$?
    [ $status = 0 ] && [ ! -s "$work/man-warnings" ] && grep -q "$program" "$work/page"
    result $? "manual page $program.1 renders without warnings" "$work/man-warnings"
done

# cmdrecast: the bundled example, byte for byte what the build's own program writes.
mkdir "$work/example"
"$reference" "$root/examples/legacy.sps" "$work/example/reference.sps" >"$work/example/reference.out" 2>&1
(cd "$work/example" && "$bin/cmdrecast" "$root/examples/legacy.sps" installed.sps >installed.out 2>&1)
status=$?
[ $status = 0 ] && grep -q '^CTABLES' "$work/example/installed.sps" &&
    cmp -s "$work/example/reference.sps" "$work/example/installed.sps" &&
    cmp -s "$work/example/reference.out" "$work/example/installed.out"
result $? "installed cmdrecast converts examples/legacy.sps as the build's does"

# jobrecast and verprobe: one end-to-end case each, through the cases' own drivers.
mkdir -p "$work/jobcases" "$work/verprobecases"
ln -s "$root/tests/jobrecast/cases/weekly" "$work/jobcases/weekly"
bash "$root/tests/jobrecast/run_cases.sh" "$bin/jobrecast" "$(type -P true)" \
    "$root/tests/jobrecast/job.xsd" "$work/jobcases" >"$work/jobrecast.log" 2>&1
result $? "installed jobrecast converts the weekly job" "$work/jobrecast.log"
ln -s "$root/tests/verprobe/cases/english" "$work/verprobecases/english"
bash "$root/tests/verprobe/run-cases.sh" "$bin/verprobe" "$work/verprobecases" \
    "$root/tests/verprobe/fixtures" >"$work/verprobe.log" 2>&1
result $? "installed verprobe reads the English fixture" "$work/verprobe.log"

exit $failed
