#!/usr/bin/env bash
# cmdrecast --in-place over a tree: each file that changes becomes its --keep-layout output
# with its permissions; the others (nothing to convert, stopped, in error, reached through a
# link) keep their bytes and modification time; --backup keeps the original and refuses a
# file whose backup name is taken by anything but the original; a run killed half-way leaves
# every file whole, and with --backup a second run completes it.
set -u
program=$1
work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
cd "$work" || exit 1
fail=0
say() { echo "--- $*"; fail=1; }
stamp() { stat -c '%Y.%y %a' "$1"; }  # modification time and permissions

make_tree() {
    rm -rf tree && mkdir -p tree/sub
    printf 'FREQ a.\r\nTABLES /TABLE = r BY q.\r\n\r\nDESC b.\r\n' >tree/crlf.sps
    printf 'FREQ a.\nIGRAPH /X1=VAR(a) /BAR.\nLIST.' >tree/sub/graph.sps
    printf '* nothing here\n\nFREQ a\n' >tree/plain.sps
    printf 'TABLES /TABLE = r BY q.\nTITLE "open.\nTABLES /TABLE = s BY t.\n' >tree/stopped.sps
    printf 'TABLES /TABLE = r BY q.\n' >tree/sub/target.sps
    ln -s target.sps tree/sub/link.sps
    mkdir tree/real && printf 'TABLES /TABLE = r BY q.\n' >tree/real/r.sps && ln -s real tree/linked
    chmod 640 tree/crlf.sps
    chmod 755 tree/sub/graph.sps
    touch -d '2001-02-03 04:05:06' tree/*.sps tree/sub/*.sps
}

make_tree
cp -a tree original
for f in crlf.sps sub/graph.sps sub/target.sps; do
    "$program" --keep-layout "tree/$f" "expected.${f//\//_}" >/dev/null
done
before_plain=$(stamp tree/plain.sps)
before_stopped=$(stamp tree/stopped.sps)
before_link=$(stamp tree/sub/link.sps)

# One worker: sub/link.sps names sub/target.sps, and with several workers it may be read after
# target.sps was rewritten, when it has nothing left to change (unchanged, not refused).
"$program" --in-place -j 1 --report report.json tree/crlf.sps tree/plain.sps tree/stopped.sps tree/sub tree/linked/r.sps >out 2>err
status=$?
[ $status = 1 ] || say "status $status (expected 1: a file stopped, a link refused)"
for f in crlf.sps sub/graph.sps sub/target.sps; do
    cmp -s "expected.${f//\//_}" "tree/$f" || say "$f is not its --keep-layout output"
done
[ "$(stat -c %a tree/crlf.sps)" = 640 ] && [ "$(stat -c %a tree/sub/graph.sps)" = 755 ] || say "permissions not kept"
[ "$(stamp tree/plain.sps)" = "$before_plain" ] && cmp -s original/plain.sps tree/plain.sps || say "plain.sps was touched"
[ "$(stamp tree/stopped.sps)" = "$before_stopped" ] && cmp -s original/stopped.sps tree/stopped.sps ||
    say "a stopped file was touched"
[ -L tree/sub/link.sps ] && [ "$(readlink tree/sub/link.sps)" = target.sps ] || say "the link was replaced"
grep -q '^tree/sub/link.sps: F001 is a symbolic link; not rewritten in place$' out || say "no message for the link: $(cat out)"
grep -q '^tree/linked/r.sps: F001 is reached through the symbolic link tree/linked; not rewritten in place$' out ||
    say "no message for a file reached through a linked folder: $(cat out)"
cmp -s original/real/r.sps tree/real/r.sps || say "a file reached through a linked folder was rewritten"
grep -q '^tree/stopped.sps:2:[0-9]*: L001 lexical error: ' out || say "no problem line for the stopped file"
# The report names the mode and what was rewritten.
jq -r '.mode, .layout, (.files[] | "\(.input) \(.status) \(.changed) \(.output)")' report.json >report.txt
printf '%s\n' in-place kept "tree/crlf.sps converted true tree/crlf.sps" "tree/linked/r.sps error false null" \
    "tree/plain.sps converted false null" \
    "tree/stopped.sps stopped false null" "tree/sub/graph.sps converted true tree/sub/graph.sps" \
    "tree/sub/link.sps error false null" "tree/sub/target.sps converted true tree/sub/target.sps" >report.want
cmp -s report.want report.txt || { say "the report:"; diff report.want report.txt; }
# The summary counts files as black does: 3 rewritten, plain.sps unchanged, stopped.sps and the
# two links left alone.
grep -qx '3 files rewritten, 1 unchanged, 3 left alone' out || say "no rewritten/unchanged/left-alone line: $(tail -n 2 out)"
ls tree/*.tmp tree/sub/*.tmp tree/.*.tmp tree/sub/.*.tmp >/dev/null 2>&1 && say "a temporary file was left"

# A second run changes nothing: every converted file now only holds converted commands.
make_tree
rm tree/sub/link.sps tree/linked tree/stopped.sps
"$program" --in-place -q tree >/dev/null 2>&1 || say "first run of the rerun check failed"
find tree -type f -exec stat -c '%n %Y' {} + | sort >stamps.1
sleep 1.1
"$program" --in-place -q tree >/dev/null 2>&1 || say "second run failed"
find tree -type f -exec stat -c '%n %Y' {} + | sort >stamps.2
cmp -s stamps.1 stamps.2 || say "a second run touched files"

# After --in-place, --check says exactly what is left by hand (status 1); once that is done by
# hand, the tree is migrated (status 0).
rm -rf tree && mkdir -p tree/sub
printf 'TABLES /TABLE = r BY q.\r\nTABLES /TABLE = r BY q\r\n  /STATISTICS MEAN(x(.\r\n' >tree/a.sps
printf 'IGRAPH /NOPE.\nFREQ a.\n' >tree/sub/b.sps
"$program" --in-place -q tree >/dev/null 2>&1
"$program" --check tree >out 2>&1
status=$?
printf '%s\n' "tree/a.sps:15:6: T001 TABLES not converted: Unable to parse the syntax of the STATISTICS subcommand" \
    "tree/sub/b.sps:2:3: G001 IGRAPH not converted: IGRAPH syntax is not valid, and can't be converted!" \
    "2 files: TABLES 0 converted, 1 not converted; IGRAPH 0 converted, 1 not converted; 0 stopped; 0 in error" >want
[ $status = 1 ] && cmp -s want out || { say "second --check: status $status"; diff want out; }
# By hand: the reasons replaced by a command of one's own, the other frame removed.
perl -0pi -e 's/\*{5}[^\n]*\n\*{5}[^\n]*\n/CTABLES \/TABLE r [C] BY q [C].\r\n/' tree/a.sps
printf 'FREQ a.\n' >tree/sub/b.sps
"$program" --check tree >out 2>&1
status=$?
[ $status = 0 ] && grep -qx '2 files: TABLES 0 converted, 0 not converted; IGRAPH 0 converted, 0 not converted; 0 stopped; 0 in error' out ||
    say "--check after the hand-fix: status $status, $(cat out)"

# A UTF-16 file is rewritten in its own form, mark first, as the single-file form writes it.
rm -rf tree && mkdir tree
printf '\xff\xfeT\0A\0B\0 \0/\0T\0A\0B\0L\0E\0 \0=\0 \0r\0 \0B\0Y\0 \0q\0.\0\r\0\n\0' >tree/wide.sps
"$program" --keep-layout tree/wide.sps expected.wide >/dev/null
"$program" --in-place -q tree >/dev/null 2>&1
cmp -s expected.wide tree/wide.sps || say "a UTF-16 file was not rewritten as its --keep-layout output"
[ "$(head -c 2 tree/wide.sps | od -An -tx1 | tr -d ' ')" = fffe ] || say "a UTF-16 file lost its mark"

# --backup keeps the original; a taken backup name refuses that file only.
make_tree
rm tree/sub/link.sps tree/linked tree/stopped.sps
printf 'earlier backup\n' >tree/crlf.sps.orig
touch -d '2001-02-03 04:05:06' tree/crlf.sps
before_crlf=$(stamp tree/crlf.sps)
"$program" --in-place --backup .orig tree >out 2>err
status=$?
[ $status = 1 ] || say "backup refusal: status $status, expected 1"
grep -q '^tree/crlf.sps: F001 backup tree/crlf.sps.orig already exists; not rewritten$' out || say "no refusal line: $(cat out)"
[ "$(stamp tree/crlf.sps)" = "$before_crlf" ] && cmp -s original/crlf.sps tree/crlf.sps || say "a refused file was changed"
[ "$(cat tree/crlf.sps.orig)" = "earlier backup" ] || say "an existing backup was overwritten"
cmp -s original/sub/graph.sps tree/sub/graph.sps.orig || say "no backup of graph.sps"
cmp -s expected.sub_graph.sps tree/sub/graph.sps || say "graph.sps not rewritten beside its backup"
[ -e tree/plain.sps.orig ] && say "a backup of a file that did not change"

# Usage errors: nothing runs, status 2.
for args in "--in-place --output-dir o tree" "--in-place --check tree" "--in-place --diff tree" "--backup .b --check tree"; do
    "$program" $args >/dev/null 2>&1
    [ $? = 2 ] || say "$args: not a usage error"
done

# Killed half-way (strace's fault injection sends the signal at a known system call, files
# are done one at a time in sorted order): every file is its original or its whole new form.
rm -rf kills && mkdir kills
for f in a b c; do printf 'FREQ %s.\r\nTABLES /TABLE = r BY %s.\r\n' $f $f >kills/$f.sps; done
for f in a b c; do "$program" --keep-layout kills/$f.sps kills/$f.expected >/dev/null; done
# at SYSCALLS WHEN SIGNAL [OPTION]: a fresh tree/ of a.sps, b.sps and c.sps rewritten in place,
# SIGNAL sent at the WHEN-th call of one of SYSCALLS.
at() {
    rm -rf tree && mkdir tree && cp kills/*.sps tree/
    # The outer braces keep the shell's notice of the signal death off the log.
    { (exec strace -f -qq -o /dev/null -e trace="$1" -e inject="$1":signal="$3":when="$2" \
        "$program" --in-place -q -j 1 ${4:-} tree) >/dev/null 2>&1; } 2>/dev/null
}
# expect NAMES-CONVERTED WHEN [EITHER]: those files are their --keep-layout form, the EITHER ones
# either form, the others their original.
expect() {
    for f in a b c; do
        if [[ " ${3:-} " == *" $f "* ]]; then
            cmp -s kills/$f.expected tree/$f.sps || cmp -s kills/$f.sps tree/$f.sps || say "$2: tree/$f.sps is partial"
        elif [[ " $1 " == *" $f "* ]]; then
            cmp -s kills/$f.expected tree/$f.sps || say "$2: tree/$f.sps is not its new form"
        else
            cmp -s kills/$f.sps tree/$f.sps || say "$2: tree/$f.sps is not its original"
        fi
    done
}
moves=rename,renameat,renameat2
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "skip the kill checks (no strace, or tracing not allowed)"
else
    at write 1 KILL
    expect "" "SIGKILL at the first write"
    at write 1 TERM
    expect "" "SIGTERM at the first write"
    ls tree/.*.tmp >/dev/null 2>&1 && say "SIGTERM at the first write left a temporary file"
    # (strace counts the calls of each system call apart.)
    at $moves 2 KILL
    expect "a" "SIGKILL at the second move"
    # A caught signal lets the move it came at finish first.
    at $moves 2 TERM
    expect "a" "SIGTERM at the second move" "b"
    ls tree/.*.tmp >/dev/null 2>&1 && say "SIGTERM at the second move left a temporary file"
    # With backups (moved with renameat2, which never replaces): at b's backup.
    at renameat2 2 KILL "--backup .orig"
    expect "a" "SIGKILL at the second backup"
    cmp -s kills/a.sps tree/a.sps.orig || say "SIGKILL at the second backup: a.sps.orig is not a's original"
    [ ! -e tree/b.sps.orig ] || cmp -s kills/b.sps tree/b.sps.orig || say "a partial backup of b.sps"
    # Interrupted between a's backup and its replace, at each step (a's backup moved, its
    # permissions set, the new file made, written to disk, moved): a stays its original, its
    # backup is absent or whole, and a second run completes every file.
    for moment in "renameat2 1" "fchmodat,chmod 1" "fchown 1" "fsync 3" "rename 1"; do
        for signal in KILL TERM INT; do
            label="$signal at $moment with --backup"
            at "${moment% *}" "${moment#* }" $signal "--backup .orig"
            # (A caught signal lets the move it came at finish.)
            expect "" "$label" "$([ "$moment" = "rename 1" ] && [ $signal != KILL ] && echo a)"
            [ ! -e tree/a.sps.orig ] || cmp -s kills/a.sps tree/a.sps.orig || say "$label: a partial backup of a.sps"
            "$program" --in-place -q --backup .orig tree >out 2>&1 || say "$label: the second run failed: $(cat out)"
            expect "a b c" "$label, run again"
            for f in a b c; do cmp -s kills/$f.sps tree/$f.sps.orig || say "$label, run again: no backup of $f.sps"; done
        done
    done
fi

[ $fail = 0 ] && echo "ok: --in-place rewrites what changes, keeps the rest, backs up, refuses, survives kills"
exit $fail
