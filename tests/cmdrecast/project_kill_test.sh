#!/usr/bin/env bash
# The project mode's outputs, made durable and moved into place in batches, survive a kill
# half-way through: every output holds its previous content or the complete new one, never a
# part, and on the signals the output layer handles (TERM, HUP) no temporary file is left.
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

# Enough files, each slow enough to convert, that a batch is surely being written when the
# kill comes.
mkdir -p tree/a tree/b
{
    printf 'TABLES /TABLE = region BY q1 /STATISTICS = COUNT.\n'
    yes 'FREQ x /ORDER=ANALYSIS.' | head -n 500
    printf 'IGRAPH /X1=VAR(a) /Y=VAR(b) /SCATTER.\n'
} >template.sps
for i in $(seq -w 1 200); do cp template.sps "tree/a/f$i.sps"; cp template.sps "tree/b/g$i.sps"; done
"$program" -q -j 1 --output-dir expected tree >/dev/null
[ "$(find expected -name '*.sps' | wc -l)" = 400 ] || { say "the plain project run failed"; exit 1; }

previous() {
    rm -rf out && cp -r expected out
    local f
    while IFS= read -r -d '' f; do printf 'FREQ previous.\n' >"$f"; done < <(find out -name '*.sps' -print0)
}

# Every output is the previous text or the complete new one (one digest each).
new_digest=$(md5sum <"$(find expected -name '*.sps' | head -n 1)" | cut -d' ' -f1)
old_digest=$(printf 'FREQ previous.\n' | md5sum | cut -d' ' -f1)
check_outputs() {
    local label=$1 partial
    partial=$(find out -name '*.sps' -print0 | xargs -0 md5sum |
        awk -v new="$new_digest" -v old="$old_digest" '$1 != new && $1 != old' | wc -l)
    [ "$partial" = 0 ] || say "$label: $partial outputs are neither the previous nor the new content"
    [ "$(find out -name '*.sps' | wc -l)" = 400 ] || say "$label: outputs are missing"
}

temporaries() { find out -name '.*.tmp' | wc -l; }

for signal in KILL TERM HUP; do
    previous
    "$program" -q -j 2 --output-dir out tree >/dev/null &
    pid=$!
    seen=0
    for _ in $(seq 400); do
        # More than one output waiting at once: a batch is being gathered.
        [ "$(temporaries)" -ge 3 ] && { seen=1; break; }
        sleep 0.01
    done
    [ $seen = 1 ] || say "SIG$signal: no batch of temporary outputs appeared"
    kill -"$signal" "$pid"
    wait "$pid" 2>/dev/null
    pid=
    check_outputs "SIG$signal"
    # A KILL cannot be caught; the others are, and their temporary files removed.
    if [ "$signal" != KILL ] && [ "$(temporaries)" != 0 ]; then
        say "after SIG$signal $(temporaries) temporary files were left"
    fi
done

# Completed, the run replaces every output and leaves nothing beside them.
previous
"$program" -q -j 2 --output-dir out tree >/dev/null || say "the completed run failed"
diff -r expected out >/dev/null || say "a completed run did not replace every output"
[ "$(temporaries)" = 0 ] || say "a completed run left temporary files"

[ $fail = 0 ] && echo "ok: batched outputs survive SIGKILL, SIGTERM and SIGHUP whole; completion replaces them"
exit $fail
