#!/usr/bin/env bash
# The project mode against hostile trials: threads the system will not start, standard output
# that cannot be written, one folder given under two spellings. Each run must end with a message and a status that
# say what happened, never an abort or a silent truncation.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
chmod 755 "$work"
fail=0
say() { echo "--- $*"; fail=1; }
# The leak checker of a sanitized build starts a thread of its own at the end, which neither a
# count of threads nor a process limit leaves room for.
nolsan="ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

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
    env "$nolsan" strace -f -qq -e trace=clone,clone3 -o clones.log "$program" --check -j 40000 traced >/dev/null 2>&1
    threads=$(grep -c 'clone' clones.log)
    [ "$threads" -le 20 ] || say "-j 40000 on 20 files started $threads threads"
fi

# A user allowed only a few processes (an ordinary user: root is not held to the limit): the
# threads granted do the work, and the run says so; with none, the main thread does it.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups bash -c "$1"; }
    chmod 777 "$work"
    # The build folder may be one the ordinary user cannot reach: the same program, from here.
    cp "$program" "$work/cmdrecast-user"
    for limit in 3 1; do
        tree "limited$limit"
        chmod -R a+rwX "limited$limit"
        as_user "ulimit -u $limit; exec env '$nolsan' '$work/cmdrecast-user' --in-place -j 8 --report limited$limit.json limited$limit" \
            >"limited$limit.out" 2>"limited$limit.err"
        status=$?
        [ $status = 0 ] || say "limited to $limit processes: status $status: $(head -3 "limited$limit.err")"
        converted "limited$limit" || say "limited to $limit processes: not every file rewritten"
        [ -s "limited$limit.json" ] || say "limited to $limit processes: no report"
        grep -q 'terminate called' "limited$limit.err" && say "limited to $limit processes: aborted"
    done
    # The limit counts every process of that user on the machine, so fewer than 2 threads may be
    # granted while another test runs as the same user.
    grep -qxE 'cmdrecast: (the system granted only 2 worker threads; the run went on with them|the system granted only 1 worker thread; the run went on with it|no worker thread could be started; the files were converted one after another)' limited3.err ||
        say "limited to 3 processes, no word of the threads refused: $(head -1 limited3.err)"
    grep -qx 'cmdrecast: no worker thread could be started; the files were converted one after another' limited1.err ||
        say "limited to 1 process, no word of the threads refused: $(head -1 limited1.err)"
else
    echo "(the process-limit cases need root, to run them as an ordinary user: skipped)"
fi

# One folder given twice under two spellings: each file rewritten and counted once.
tree twice
cp -a twice twice.before
"$program" --in-place twice ./twice/ >twice.out 2>&1
[ "$(grep " files: " twice.out)" = "20 files: TABLES 20 converted, 0 not converted; IGRAPH 0 converted, 0 not converted; 0 stopped; 0 in error" ] ||
    say "--in-place twice ./twice/: $(tail -1 twice.out)"
for f in twice.before/*.sps; do
    "$program" --keep-layout "$f" once.sps >/dev/null 2>&1
    cmp -s once.sps "twice/${f#twice.before/}" || say "--in-place twice ./twice/: ${f#twice.before/} is not converted exactly once"
done

# Standard output that cannot be written: a message with the reason and status 1, whatever goes
# there (the diff, the console lines, the report).
tree out
for args in "--diff out" "--check out" "--check -q out" "--check --report - out"; do
    "$program" $args >/dev/full 2>full.err
    status=$?
    [ $status = 1 ] || say "$args > /dev/full: status $status"
    grep -qx 'cmdrecast: cannot write to standard output: No space left on device' full.err ||
        say "$args > /dev/full: no message ($(tail -1 full.err))"
done
"$program" --diff out >&- 2>closed.err
status=$?
[ $status = 1 ] || say "--diff with standard output closed: status $status"
grep -qx 'cmdrecast: cannot write to standard output: Bad file descriptor' closed.err ||
    say "--diff with standard output closed: no message ($(tail -1 closed.err))"
# Closed, it is not taken over by a file the run writes: the rewritten files hold no console line.
tree closed
printf 'TABLES /TABLE = (.\n' >closed/bad.sps
"$program" --in-place closed >&- 2>/dev/null
grep -l 'TABLES not converted\|files: ' closed/* >/dev/null && say "--in-place with standard output closed wrote its lines into a file"

# A disk that fills up under the diff (a small file system of its own, where one can be made).
if unshare -m true 2>/dev/null; then
    mkdir -p small
    unshare -m bash -c "mount -t tmpfs -o size=4k tmpfs small && '$program' --diff out >small/m.diff 2>small.err
        echo \$? >small.status" 2>/dev/null
    [ "$(cat small.status 2>/dev/null)" = 1 ] || say "--diff onto a full disk: status $(cat small.status 2>/dev/null)"
    grep -qx 'cmdrecast: cannot write to standard output: No space left on device' small.err ||
        say "--diff onto a full disk: no message ($(tail -1 small.err))"
else
    echo "(no mount namespace for a small file system: the full-disk case is skipped)"
fi

[ $fail = 0 ] && echo "ok: the project mode copes with refused threads and failing writes"
exit $fail
