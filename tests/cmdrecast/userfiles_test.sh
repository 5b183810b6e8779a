#!/usr/bin/env bash
# Nothing of the user's is overwritten: an existing file whose folder takes no new file is left
# exactly as it is by every output (--in-place, the single-file output, --output-dir, --report,
# --html and its page folder), also on a nearly full disk and when the run is killed; a full disk leaves --in-place's
# file whole; a file edited while it is converted keeps the edit; --in-place keeps the set-id and
# sticky bits, owner and group; a file with other hard links is refused unless --break-links;
# devices and pipes are written directly. The disk cases run on a small tmpfs of their own (as
# root, in a mount namespace of this script) and as an ordinary user (nobody), as a user who
# cannot write a folder is what they need.
set -u
program=$1
if [ "$(id -u)" = 0 ] && [ -z "${RECAST_IN_NAMESPACE:-}" ] && unshare -m true 2>/dev/null; then
    RECAST_IN_NAMESPACE=1 exec unshare -m bash "$0" "$@"
fi
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    mountpoint -q "$work/disk" 2>/dev/null && umount "$work/disk"
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# The build folder may be one the ordinary user cannot reach (a clone in a private folder): the
# same program is run from here.
cp "$program" "$work/cmdrecast" && program=$work/cmdrecast
cd "$work" || exit 1
fail=0
say() { echo "--- $*"; fail=1; }

# An ordinary user: nobody when this runs as root (root writes any folder).
as_user() {
    if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}

printf 'FREQ a.\nTABLES /TABLE = r BY q.\n' >small.sps
"$program" --keep-layout small.sps small.expected >/dev/null

# --- A folder the user cannot write, on a nearly full disk.
disk=
if ! as_user "$program" --version >/dev/null 2>&1; then
    echo "skip the tmpfs cases (the program cannot be run as nobody from where it is)"
elif [ -n "${RECAST_IN_NAMESPACE:-}" ] && mkdir disk && mount -t tmpfs -o size=64m,mode=755 tmpfs disk 2>/dev/null; then
    disk=disk
else
    echo "skip the tmpfs cases (needs root and a mount namespace)"
fi
if [ -n "$disk" ]; then
    mkdir disk/ro
    for i in $(seq 400); do printf 'FREQ v%d.\nTABLES /TABLE = r BY q%d.\n' $i $i; done >disk/ro/a.sps
    cp disk/ro/a.sps a.original
    printf '{"earlier": "report"}\n' >disk/ro/r.json
    printf '<p>earlier page</p>\n' >disk/ro/r.html
    cp disk/ro/r.json r.original && cp disk/ro/r.html h.original
    mkdir -p src && cp small.sps src/a.sps
    chmod 666 disk/ro/*
    chmod 555 disk/ro
    # Fill the disk up to a few KB: the new content would not fit either.
    head -c $(( $(stat -f -c '%a*%S' disk) - 8192 )) /dev/zero >disk/filler 2>/dev/null
    unchanged() {  # unchanged LABEL
        cmp -s a.original disk/ro/a.sps && cmp -s r.original disk/ro/r.json && cmp -s h.original disk/ro/r.html ||
            say "$1: a file in the read-only folder was changed"
    }
    runs=(
        "--in-place disk/ro/a.sps|1|out|disk/ro/a.sps: F001 cannot replace disk/ro/a.sps: its folder cannot be written"
        "small.sps disk/ro/a.sps|1|err|cannot replace disk/ro/a.sps: its folder cannot be written"
        "--output-dir disk/ro src|1|out|src/a.sps: F001 cannot replace disk/ro/a.sps: its folder cannot be written"
        "--check --report disk/ro/r.json small.sps|1|err|cmdrecast: cannot replace disk/ro/r.json: its folder cannot be written"
        "--check --html disk/ro/r.html small.sps|1|err|cmdrecast: cannot replace disk/ro/r.html: its folder cannot be written"
    )
    for run in "${runs[@]}"; do
        IFS='|' read -r args want stream line <<<"$run"
        as_user "$program" $args >out 2>err
        status=$?
        [ $status = "$want" ] || say "$args: status $status, expected $want"
        grep -qxF "$line" $stream || say "$args: no line '$line' on std$stream: $(cat out err)"
        unchanged "$args"
    done
    as_user "$program" small.sps disk/ro/a.sps 2>err >/dev/null
    head -n 1 err | grep -qx 'Error opening output filedisk/ro/a.sps' || say "single-file form: not its output-open message"
    grep -qx '1 file: .*; 1 in error' <(as_user "$program" --in-place disk/ro/a.sps 2>/dev/null) ||
        say "--in-place: the refused file is not counted in error"

    # The file pages of a split review (above 5 000 commands) in a folder that cannot be
    # written: the page there and the index stay as they were.
    for i in $(seq 5001); do printf 'TABLES /TABLE = r BY q%d.\n' $i; done >many.sps
    mkdir -p disk/pages/r_files
    printf '<p>earlier index</p>\n' >disk/pages/r.html
    printf '<p>earlier page</p>\n' >disk/pages/r_files/f1.html
    cp disk/pages/r.html index.original
    chmod 666 disk/pages/r_files/f1.html disk/pages/r.html
    chmod 555 disk/pages/r_files
    chmod 777 disk/pages
    as_user "$program" --check -q --html disk/pages/r.html many.sps >out 2>err
    status=$?
    [ $status = 1 ] || say "split review: status $status"
    grep -qx 'cmdrecast: cannot replace disk/pages/r_files/f1.html: its folder cannot be written' err ||
        say "split review: $(cat err)"
    cmp -s h.original disk/pages/r_files/f1.html && cmp -s index.original disk/pages/r.html ||
        say "split review: a page was changed"

    # Killed at any moment, as the fallback of old was: the file stays whole.
    for i in $(seq 8); do
        as_user "$program" --in-place -q disk/ro/a.sps >/dev/null 2>&1 &
        pid=$!
        sleep "0.00$i"
        kill -"$([ $((i % 2)) = 0 ] && echo KILL || echo TERM)" $pid 2>/dev/null
        wait $pid 2>/dev/null
        pid=
        unchanged "killed run $i"
    done

    # A full disk in a folder that can be written: the file keeps its old content whole.
    chmod 755 disk/ro
    chown 65534 disk/ro
    as_user "$program" --in-place disk/ro/a.sps >out 2>err
    status=$?
    [ $status = 1 ] || say "full disk: status $status"
    grep -qx 'disk/ro/a.sps: F001 cannot write disk/ro/a.sps: No space left on device' out || say "full disk: $(cat out)"
    cmp -s a.original disk/ro/a.sps || say "full disk: the file was changed"
    ls -A disk/ro | grep -q '\.tmp$' && say "full disk: a temporary file was left"

    # With room, killed at any moment: the file is its old content or its complete new one.
    rm -f disk/filler
    for i in $(seq 30000); do printf 'FREQ v%d.\nTABLES /TABLE = r BY q%d.\n' $i $i; done >big.original
    "$program" --keep-layout big.original big.expected >/dev/null
    for i in $(seq 10); do
        cp big.original disk/big.sps
        "$program" --in-place -q disk/big.sps >/dev/null 2>&1 &
        pid=$!
        sleep "0.0$i"
        kill -"$([ $((i % 2)) = 0 ] && echo KILL || echo TERM)" $pid 2>/dev/null
        wait $pid 2>/dev/null
        pid=
        cmp -s big.original disk/big.sps || cmp -s big.expected disk/big.sps || say "killed run $i: big.sps is partial"
    done
fi

# --- Edited while it is converted (between the read and the replace, held at the new file's
# fsync): the edit stays, the file is in error.
if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
    cp small.sps e.sps
    # LeakSanitizer cannot run under a tracer: in a sanitized build it would end the run itself.
    env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=2000000:when=1 \
        "$program" --in-place e.sps >out 2>err &
    pid=$!
    # The new file is made once the old one is read.
    for _ in $(seq 100); do ls .e.sps.*.tmp >/dev/null 2>&1 && break; sleep 0.02; done
    echo "* EDIT" >>e.sps
    wait $pid
    status=$?
    pid=
    [ $status = 1 ] || say "edited meanwhile: status $status"
    grep -qx 'e.sps: F001 changed since it was read; not rewritten' out || say "edited meanwhile: $(cat out)"
    [ "$(tail -n 1 e.sps)" = "* EDIT" ] && cmp -s small.sps <(head -n 2 e.sps) || say "edited meanwhile: the edit was lost"
else
    echo "skip the edit race (no strace, or tracing not allowed)"
fi

# --- Modes: the set-id and sticky bits, owner and group stay.
for mode in 2775 4755 1755 6750; do
    cp small.sps "m$mode.sps" && chmod "$mode" "m$mode.sps"
done
[ "$(id -u)" = 0 ] && chown 65534:65534 m6750.sps && chmod 6750 m6750.sps  # (chown clears set-id bits)
"$program" --in-place -q m*.sps >/dev/null || say "modes: the run failed"
for mode in 2775 4755 1755 6750; do
    cmp -s small.expected "m$mode.sps" || say "mode $mode: not rewritten"
    [ "$(stat -c %a "m$mode.sps")" = "$mode" ] || say "mode $mode: now $(stat -c %a "m$mode.sps")"
done
[ "$(id -u)" = 0 ] && { [ "$(stat -c %u:%g m6750.sps)" = 65534:65534 ] || say "owner and group not kept"; }

# --- Hard links: refused, the two names keep one content; --break-links rewrites this name.
cp small.sps h.sps && ln h.sps other-name.sps
"$program" --in-place h.sps >out 2>err
[ $? = 1 ] || say "hard link: not an error"
grep -qx 'h.sps: F001 has 2 hard links; not rewritten in place (--break-links would split them)' out || say "hard link: $(cat out)"
cmp -s small.sps h.sps && [ "$(stat -c %h h.sps)" = 2 ] || say "hard link: the file was changed"
"$program" --in-place --break-links h.sps >/dev/null || say "--break-links: the run failed"
cmp -s small.expected h.sps && cmp -s small.sps other-name.sps || say "--break-links: not rewritten apart"
"$program" --break-links --check h.sps >/dev/null 2>&1
[ $? = 2 ] || say "--break-links without --in-place: not a usage error"

# --- Devices and pipes: written directly, whatever names them.
"$program" small.sps plain.out >/dev/null
"$program" small.sps /dev/stdout | cat >piped.out
cmp -s plain.out <(grep -v '^Tables conversion' piped.out) || say "/dev/stdout onto a pipe"
"$program" small.sps /proc/self/fd/1 | cat >piped.out
cmp -s plain.out <(grep -v '^Tables conversion' piped.out) || say "/proc/self/fd/1 onto a pipe"
mkfifo named.fifo
cat named.fifo >fifo.out &
"$program" small.sps named.fifo >/dev/null || say "a named pipe: status $?"
wait
cmp -s plain.out fifo.out || say "a named pipe"

[ $fail = 0 ] && echo "ok: existing files are replaced whole or left whole; versions, modes and links respected; pipes written directly"
exit $fail
