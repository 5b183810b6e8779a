#!/usr/bin/env bash
# A conversion stopped half-way leaves the previous output file whole: cmdrecast reads its
# input from a FIFO this script writes part of, so it is surely in the middle of the
# conversion (its new output partly written) when it is killed. The same for the
# layout-keeping output (--keep-layout), written through the same output layer.
set -u
program=$1
layout=${2:-}
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    exec 3>&-
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
fail=0

printf 'FREQ previous.\n' >previous.sps
yes 'FREQ x /ORDER=ANALYSIS.' | head -n 100000 >first-part.sps
printf 'DESC y.\n' >last-part.sps
cat first-part.sps last-part.sps >whole.sps
"$program" $layout whole.sps expected.sps >/dev/null || { echo "--- the plain conversion failed"; exit 1; }

# Starts a conversion into out.sps (holding the previous output) from a FIFO that has been
# given the first part only, and waits until the new output has reached its temporary file.
start() {
    rm -f in.fifo .out.sps.*.tmp
    cp previous.sps out.sps
    mkfifo in.fifo
    exec 3<>in.fifo
    "$program" $layout in.fifo out.sps >/dev/null 3>&- &
    pid=$!
    cat first-part.sps >&3
    for _ in $(seq 200); do
        for tmp in .out.sps.*.tmp; do [ -s "$tmp" ] && return 0; done
        sleep 0.05
    done
    echo "--- no temporary output appeared"
    fail=1
}

for signal in KILL TERM; do
    start
    kill -"$signal" "$pid"
    wait "$pid" 2>/dev/null
    pid=
    exec 3>&-
    if ! cmp -s previous.sps out.sps; then
        echo "--- after SIG$signal the previous output was not kept whole"
        fail=1
    fi
    # A TERM is caught by the output layer, which removes its temporary file; a KILL cannot be.
    if [ "$signal" = TERM ] && ls .out.sps.*.tmp >/dev/null 2>&1; then
        echo "--- after SIGTERM a temporary file was left"
        fail=1
    fi
done

# Completed, the conversion replaces the previous output and leaves nothing beside it.
start
cat last-part.sps >&3
exec 3>&-
wait "$pid"
status=$?
pid=
if [ $status != 0 ] || ! cmp -s expected.sps out.sps; then
    echo "--- a completed conversion did not replace the output (status $status)"
    fail=1
fi
if ls .out.sps.*.tmp >/dev/null 2>&1; then
    echo "--- a completed conversion left a temporary file"
    fail=1
fi
[ $fail = 0 ] && echo "ok${layout:+ ($layout)}: the previous output survives SIGKILL and SIGTERM; completion replaces it"
exit $fail
