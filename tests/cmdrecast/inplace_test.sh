#!/usr/bin/env bash
# cmdrecast --in-place over a tree: each file that changes becomes its --keep-layout output
# with its permissions; the others (nothing to convert, stopped, in error, reached through a
# link) keep their bytes and modification time; --backup keeps the original and refuses a
# file whose backup name is taken; a run killed half-way leaves every file whole.
set -u
program=$1
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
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

"$program" --in-place tree/crlf.sps tree/plain.sps tree/stopped.sps tree/sub >out 2>err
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
grep -q '^tree/sub/link.sps: is a symbolic link; not rewritten in place$' out || say "no message for the link: $(cat out)"
grep -q '^tree/stopped.sps:2:7: lexical error: ' out || say "no problem line for the stopped file"
ls tree/*.tmp tree/sub/*.tmp tree/.*.tmp tree/sub/.*.tmp >/dev/null 2>&1 && say "a temporary file was left"

# A second run changes nothing: every converted file now only holds converted commands.
make_tree
rm tree/sub/link.sps tree/stopped.sps
"$program" --in-place -q tree >/dev/null 2>&1 || say "first run of the rerun check failed"
find tree -type f -exec stat -c '%n %Y' {} + | sort >stamps.1
sleep 1.1
"$program" --in-place -q tree >/dev/null 2>&1 || say "second run failed"
find tree -type f -exec stat -c '%n %Y' {} + | sort >stamps.2
cmp -s stamps.1 stamps.2 || say "a second run touched files"

# --backup keeps the original; a taken backup name refuses that file only.
make_tree
rm tree/sub/link.sps tree/stopped.sps
printf 'earlier backup\n' >tree/crlf.sps.orig
touch -d '2001-02-03 04:05:06' tree/crlf.sps
before_crlf=$(stamp tree/crlf.sps)
"$program" --in-place --backup .orig tree >out 2>err
status=$?
[ $status = 1 ] || say "backup refusal: status $status, expected 1"
grep -q '^tree/crlf.sps: backup tree/crlf.sps.orig already exists; not rewritten$' out || say "no refusal line: $(cat out)"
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

# Killed half-way: every file is its original or its whole new form, never a part.
rm -rf big && mkdir big
for i in 1 2 3 4 5 6; do
    { yes 'FREQ x /ORDER=ANALYSIS.' | head -n 200000; echo 'TABLES /TABLE = r BY q.'; } >big/f$i.sps
done
cp -a big big.original
"$program" --keep-layout big/f1.sps big.expected >/dev/null
for signal in KILL TERM KILL TERM; do
    for delay in 0.05 0.2; do
        "$program" --in-place -j 2 big >/dev/null 2>&1 &
        pid=$!
        sleep $delay
        kill -$signal $pid 2>/dev/null
        wait $pid 2>/dev/null
        pid=
        for i in 1 2 3 4 5 6; do
            cmp -s big/f$i.sps big.original/f$i.sps || cmp -s big/f$i.sps big.expected ||
                say "after SIG$signal at $delay s big/f$i.sps is neither whole form"
        done
        if [ $signal = TERM ] && ls big/.*.tmp >/dev/null 2>&1; then say "SIGTERM left a temporary file"; fi
        rm -f big/.*.tmp
        cp -a big.original/. big/
    done
done

[ $fail = 0 ] && echo "ok: --in-place rewrites what changes, keeps the rest, backs up, refuses, survives kills"
exit $fail
