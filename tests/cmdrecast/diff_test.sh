#!/usr/bin/env bash
# cmdrecast --diff: the diff it prints, applied with patch -p1 (and git apply) to a copy of the
# tree in the folder where it ran, gives the tree --in-place leaves (every file its --keep-layout
# output, a stopped file untouched), here and over every project case's tree; a tree with
# nothing to convert gives an empty diff. The tree itself is never written.
set -u
program=$1
cases=$2  # the end-to-end cases folder: its inputs make the tree
project_cases=$3  # the project mode's cases: each tree makes a round trip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
say() { echo "--- $*"; fail=1; }

# A UTF-16 file's diff shows its text, which no patch applies to the file's bytes.
is_utf16() { case "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" in fffe | feff) return 0 ;; esac; return 1; }

# A tree of every interactive case input (a batch case reads differently) plus line-end forms.
mkdir -p tree/sub
for dir in "$cases"/*/; do
    name=$(basename "$dir")
    [ -f "$dir/input.sps" ] || continue
    grep -qE '(^| )[-/]b ' "$dir/args" 2>/dev/null && continue
    is_utf16 "$dir/input.sps" && continue
    cp "$dir/input.sps" "tree/$name.sps"
done
printf 'FREQ a.\r\nTABLES /TABLE = r BY q.\r\n\r\nDESC b.\r\n' >tree/sub/crlf.sps
printf 'FREQ a.\nTABLES /TABLE = r BY q.\r\nLIST.' >tree/sub/mixed-no-final-end.sps
printf 'FREQ a.\nTABLES /TABLE = r BY q' >tree/sub/ends-in-tables.sps
printf '* only a comment\n\n\nFREQ a\n' >tree/sub/plain.sps
printf 'TABLES /TABLE = r BY q.\n' >"tree/sub/a name with blanks.sps"
cp -a tree before

# The expected files: the tree --in-place leaves.
mkdir expected
(cd tree && find . -type f -name '*.sps') | LC_ALL=C sort >files
cp -a before expected/tree
(cd expected && "$program" --in-place -q tree >/dev/null 2>&1)
mv expected/tree/* expected/ && rmdir expected/tree

"$program" --diff tree >diff.out 2>diff.err
status=$?
[ $status = 1 ] || say "status $status (expected 1: some case inputs stop or fail)"
diff -r before tree >/dev/null || say "--diff changed the tree"
grep -q '^[0-9]* files: ' diff.err || say "no summary line on standard error"
grep -q 'files: ' diff.out && say "the summary reached standard output"
grep -q '^--- a/tree/sub/crlf.sps$' diff.out || say "no header for tree/sub/crlf.sps"
grep -q $'^-TABLES /TABLE = r BY q.\r$' diff.out || say "a CRLF line lost its line end in the diff"
grep -q 'plain.sps' diff.out && say "a file without changes has a diff"
grep -q $'\e' diff.out && say "colour without a terminal"

for tool in patch git; do
    rm -rf applied && mkdir applied && cp -a before applied/tree
    if [ $tool = patch ]; then
        (cd applied && patch -p1 --quiet --no-backup-if-mismatch) <diff.out >patch.log 2>&1 || { say "patch failed"; head patch.log; }
    else
        command -v git >/dev/null || continue
        (cd applied && git apply --unsafe-paths -p1 -) <diff.out >patch.log 2>&1 || { say "git apply failed"; head patch.log; }
    fi
    while IFS= read -r f; do
        cmp -s "expected/$f" "applied/tree/$f" || say "$tool: $f differs from its --in-place form"
    done <files
done
grep -q 'keep-layout-stop.sps' diff.out && say "a stopped file has a diff"

# A UTF-16 file: the diff shows its text as UTF-8.
mkdir -p wide
cp "$cases/utf16-le/input.sps" wide/le.sps
"$program" --diff wide >wide.out 2>/dev/null
grep -q $'^-TABLES /TABLE = \xec\xa7\x80\xec\x97\xad BY q1 /FOO.\r$' wide.out || say "a UTF-16 file's diff does not show its text"

# Every project case's tree: git apply of the diff and --in-place give the same tree (UTF-16
# files aside: --in-place alone rewrites those).
if command -v git >/dev/null; then
    for dir in "$project_cases"/*/; do
        [ -d "$dir/tree" ] || continue
        name=$(basename "$dir")
        switch=""
        grep -qE '(^| )[-/]b( |$)' "$dir/args" && switch=-b
        rm -rf round && mkdir -p round/diffed round/placed
        cp -a "$dir/tree" round/diffed/tree && cp -a "$dir/tree" round/placed/tree
        (cd round/diffed && "$program" --diff $switch tree >../diff 2>/dev/null)
        excluded=() skipped=()
        while IFS= read -r -d '' f; do
            is_utf16 "$f" && excluded+=("--exclude=${f#round/diffed/}") && skipped+=(-x "$(basename "$f")")
        done < <(find round/diffed/tree -type f -print0)
        if [ -s round/diff ]; then
            (cd round/diffed && git apply --unsafe-paths -p1 "${excluded[@]}" - <../diff) >round/log 2>&1 ||
                { say "$name: git apply failed"; head -3 round/log; }
        fi
        (cd round/placed && "$program" --in-place $switch -q tree >/dev/null 2>&1)
        diff -r --no-dereference "${skipped[@]}" round/diffed/tree round/placed/tree >/dev/null ||
            say "$name: the applied diff and --in-place give different trees"
    done
fi

# Names a header cannot carry as they stand are quoted as git quotes them; both tools apply the
# diff to exactly those files, and to no other (a newline or tab cut short named n/new, n/tab).
mkdir -p names/n
for name in $'new\nline' $'tab\tx' 'back\slash' 'dou"ble' $'bell\a' $'esc\e' 'bl ank' $'bl ank\t'; do
    printf 'TABLES /TABLE = r BY q.\n' >"names/n/$name.sps"
done
cp -a names names.before
"$program" --diff names/n >names.diff 2>/dev/null
grep -qxF -e '--- "a/names/n/new\nline.sps"' names.diff || say "a newline in a name is not quoted"
grep -qxF -e '+++ "b/names/n/tab\tx.sps"' names.diff || say "a tab in a name is not quoted"
grep -qxF -e '--- "a/names/n/back\\slash.sps"' names.diff || say "a backslash in a name is not quoted"
grep -qxF -e '--- "a/names/n/dou\"ble.sps"' names.diff || say "a double quote in a name is not quoted"
grep -qxF -e '--- "a/names/n/esc\033.sps"' names.diff || say "a control byte in a name is not quoted in octal"
grep -qxF -e $'--- a/names/n/bl ank.sps\t' names.diff || say "a name with a blank lost its closing tab"
for tool in patch git; do
    rm -rf applied && mkdir applied && cp -a names.before applied/names
    if [ $tool = patch ]; then
        (cd applied && patch -p1 --quiet --no-backup-if-mismatch) <names.diff >patch.log 2>&1 || { say "patch failed on quoted names"; head patch.log; }
    else
        command -v git >/dev/null || continue
        (cd applied && git apply -p1 -) <names.diff >patch.log 2>&1 || { say "git apply failed on quoted names"; head patch.log; }
    fi
    [ "$(find applied/names -type f -printf x | wc -c)" = 8 ] || say "$tool: a diff header named a file that was no input"
    for f in names.before/n/*; do
        "$program" --keep-layout "$f" expected.sps >/dev/null 2>&1
        cmp -s expected.sps "applied/names/n/${f#names.before/n/}" || say "$tool: ${f@Q} is not its --keep-layout output"
    done
done

# Headers are clean paths relative to the current folder, however the paths were given: git
# apply takes them without --unsafe-paths. A path outside the current folder is refused.
"$program" --diff tree/sub >plain.diff 2>/dev/null
for spelling in ./tree/sub/ tree/./sub "$work/tree/sub" "$work/tree/../tree/sub/"; do
    "$program" --diff "$spelling" >spelt.diff 2>/dev/null
    cmp -s plain.diff spelt.diff || { say "--diff $spelling: other headers than --diff tree/sub"; diff plain.diff spelt.diff | head -4; }
done
(cd tree && "$program" --diff . >../dot.diff 2>/dev/null)
grep -q '^--- a/sub/crlf.sps$' dot.diff || say "--diff . does not name sub/crlf.sps cleanly"
if command -v git >/dev/null; then
    rm -rf applied && cp -a before applied
    (cd applied && git apply -p1 -) <dot.diff >patch.log 2>&1 || { say "git apply refused the diff of --diff ."; head patch.log; }
fi
(cd tree && "$program" --diff ../names/n >outside.out 2>outside.err)
[ $? = 2 ] && [ ! -s tree/outside.out ] || say "a path outside the current folder was not a usage error"
grep -qxF 'cmdrecast: ../names/n is not below the current folder; a diff names its files relative to it' tree/outside.err ||
    say "no message for a path outside the current folder: $(head -1 tree/outside.err)"
rm -f tree/outside.out tree/outside.err
"$program" --diff / >/dev/null 2>&1
[ $? = 2 ] || say "an absolute path above the current folder was not a usage error"

# Nothing to convert: no diff at all.
mkdir -p quiet
printf 'FREQ a.\r\n\r\nDESC b\n' >quiet/a.sps
"$program" --diff quiet >quiet.out 2>quiet.err
[ $? = 0 ] && [ ! -s quiet.out ] || say "a tree with nothing to convert gave a diff or a status"
[ "$(cat quiet.err)" = "1 file: TABLES 0 converted, 0 not converted; IGRAPH 0 converted, 0 not converted; 0 stopped; 0 in error" ] ||
    say "summary line: $(cat quiet.err)"

# Colour only when asked (or on a terminal).
"$program" --diff --color=always tree/sub/crlf.sps >colour.out 2>/dev/null
grep -q $'^\e\\[31m-TABLES /TABLE = r BY q.\e\\[m\r$' colour.out || say "no red removed line with --color=always"

[ $fail = 0 ] && echo "ok: --diff applied with patch -p1 and git apply gives the tree --in-place leaves"
exit $fail
