#!/usr/bin/env bash
# A migration over a tree with German, Korean and Greek names, as the README recommends it:
# --diff applied with git apply to a copy, --in-place --backup on the tree itself, then both
# compared: each changed file is its --keep-layout output, its backup its original (a backup
# left by an interrupted run serves), the copy and the tree agree, a second run changes nothing,
# and a file with a second hard link is refused. Run natively and, by scripts/test-windows, with the Windows program under Wine.
# Usage: inplace_names_test.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
say() { echo "--- $*"; fail=1; }

mkdir -p "tree/Umfrage 2009" tree/설문 tree/Έρευνα
printf 'FREQ a.\r\nTABLES /TABLE = Größe BY q.\r\n\r\nDESC b.\r\n' >"tree/Umfrage 2009/Größe.sps"
printf 'IGRAPH /X1=VAR(a) /Y=VAR(b) /SCATTER.\nTABLES /TABLE = r BY q /STATISTICS = COUNT.\n' >tree/설문/표.sps
printf '* Ερωτηματολόγιο.\nTABLES /TABLE = x BY y.\nLIST' >tree/Έρευνα/ερωτηματολόγιο.sps
printf '* nothing to convert\nFREQ a.\n' >tree/Έρευνα/nichts.sps
cp -a tree original
changed=("Umfrage 2009/Größe.sps" "설문/표.sps" "Έρευνα/ερωτηματολόγιο.sps")
mkdir expected
for f in "${changed[@]}"; do
    "$program" --keep-layout "tree/$f" "expected/$(basename "$f")" >/dev/null 2>&1 || say "--keep-layout $f failed"
done

"$program" --diff -q tree >migration.diff 2>err || say "--diff: status $? ($(cat err))"
mkdir applied && cp -a original applied/tree
(cd applied && git apply -p1 -) <migration.diff >apply.log 2>&1 || { say "git apply failed"; head apply.log; }

# One file as a run interrupted between its backup and its replace leaves it.
cp original/설문/표.sps tree/설문/표.sps.orig
"$program" --in-place -q --backup .orig tree >out 2>&1 || say "--in-place --backup: status $? ($(cat out))"
for f in "${changed[@]}"; do
    cmp -s "expected/$(basename "$f")" "tree/$f" || say "$f is not its --keep-layout output"
    cmp -s "original/$f" "tree/$f.orig" || say "$f.orig is not the original"
    cmp -s "tree/$f" "applied/tree/$f" || say "$f: the applied diff and --in-place differ"
done
cmp -s original/Έρευνα/nichts.sps tree/Έρευνα/nichts.sps && [ ! -e tree/Έρευνα/nichts.sps.orig ] ||
    say "a file with nothing to convert was touched"
[ -z "$(find tree -name '*.tmp' -o -name '~recast-*')" ] || say "a temporary file was left"

# Run again: everything is converted already, nothing is written.
find tree -type f -exec md5sum {} + | sort >sums.1
"$program" --in-place -q --backup .orig tree >out 2>&1 || say "second run: status $? ($(cat out))"
find tree -type f -exec md5sum {} + | sort >sums.2
cmp -s sums.1 sums.2 || say "a second run changed files"

# A second name for a file: refused, both names keep the old content.
cp original/Έρευνα/ερωτηματολόγιο.sps tree/Έρευνα/zwei.sps
ln tree/Έρευνα/zwei.sps tree/Έρευνα/δεύτερο.sps
"$program" --in-place tree/Έρευνα/zwei.sps >out 2>&1
[ $? = 1 ] || say "a hard link: not an error"
grep -q '^tree/Έρευνα/zwei.sps: F001 has 2 hard links; not rewritten in place' out || say "a hard link: $(cat out)"
cmp -s original/Έρευνα/ερωτηματολόγιο.sps tree/Έρευνα/δεύτερο.sps || say "a hard link was split"

[ $fail = 0 ] && echo "ok: --diff with git apply and --in-place --backup agree on a tree of German, Korean and Greek names"
exit $fail
