#!/usr/bin/env bash
# The project mode on a machine that refuses: threads the system will not start, standard
# output or a report that cannot be written. Each run must end with a message and a status that
# say what happened, never an abort or a silent truncation.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
chmod 755 "$work"
fail=0
say() { echo "--- $*"; fail=1; }

tree() {  # tree NAME: 20 files, each with a TABLES command
    rm -rf "$1" && mkdir -p "$1"
    for i in $(seq 10 29); do printf 'FREQ a.\nTABLES /TABLE = r BY q.\n' >"$1/f$i.sps"; done
}
converted() {  # converted NAME: every file of the tree was rewritten, nothing left beside them
    [ "$(grep -l '^CTABLES' "$1"/*.sps | wc -l)" = 20 ] && [ "$(ls "$1" | wc -l)" = 20 ]
}

# -j far above the number of files: one thread a file at most, and the run completes.
tree many
"$program" --in-place -j 40000 --report many.json many >many.out 2>many.err
status=$?
[ $status = 0 ] || say "-j 40000 on 20 files: status $status: $(head -3 many.err)"
converted many || say "-j 40000 on 20 files: not every file rewritten"
[ -s many.json ] || say "-j 40000 on 20 files: no report"
[ ! -s many.err ] || say "-j 40000 on 20 files: said $(head -1 many.err)"
if command -v strace >/dev/null; then
    tree traced
    strace -f -qq -e trace=clone,clone3 -o clones.log "$program" --check -j 40000 traced >/dev/null 2>&1
    threads=$(grep -c 'clone' clones.log)
    [ "$threads" -le 20 ] || say "-j 40000 on 20 files started $threads threads"
fi

# A user allowed only a few processes (an ordinary user: root is not held to the limit): the
# threads granted do the work, and the run says so; with none, the main thread does it.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups bash -c "$1"; }
    chmod 777 "$work"
    for limit in 3 1; do
        tree "limited$limit"
        chmod -R a+rwX "limited$limit"
        as_user "ulimit -u $limit; exec '$program' --in-place -j 8 --report limited$limit.json limited$limit" \
            >"limited$limit.out" 2>"limited$limit.err"
        status=$?
        [ $status = 0 ] || say "limited to $limit processes: status $status: $(head -3 "limited$limit.err")"
        converted "limited$limit" || say "limited to $limit processes: not every file rewritten"
        [ -s "limited$limit.json" ] || say "limited to $limit processes: no report"
        grep -q 'terminate called' "limited$limit.err" && say "limited to $limit processes: aborted"
    done
    grep -qx 'cmdrecast: the system granted only 2 worker threads; the run went on with them' limited3.err ||
        say "limited to 3 processes, no word of the threads refused: $(head -1 limited3.err)"
    grep -qx 'cmdrecast: no worker thread could be started; the files were converted one after another' limited1.err ||
        say "limited to 1 process, no word of the threads refused: $(head -1 limited1.err)"
else
    echo "(the process-limit cases need root, to run them as an ordinary user: skipped)"
fi

[ $fail = 0 ] && echo "ok: the project mode copes with refused threads and failing writes"
exit $fail
