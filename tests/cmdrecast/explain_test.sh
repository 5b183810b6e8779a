#!/usr/bin/env bash
# cmdrecast --explain: every code the manual page lists is explained on standard output with
# status 0 (in any letter case, as --explain=CODE too), a retired one as retired; an unknown
# code or a missing one is a usage error on standard error with status 2.
# Usage: explain_test.sh CMDRECAST MANPAGE
set -u
program=$1
page=$2
fail=0
say() { echo "--- $*"; fail=1; }
codes=$(sed -n '/^\.B [LTGMNF][0-9][0-9][0-9]$/s/^\.B //p' "$page")
[ "$(echo "$codes" | wc -l)" -gt 40 ] || say "the manual page lists too few codes: $codes"
for code in $codes; do
  out=$("$program" --explain "$code" 2>&1)
  status=$?
  [ $status = 0 ] || say "--explain $code: status $status"
  [[ "$out" == "$code: "* ]] || say "--explain $code does not begin with its code: ${out:0:60}"
  [[ "$out" == *$'\nFor example:\n'* && "$out" == *$'\nInstead:\n'* ]] || say "--explain $code lacks its example or advice"
done
[ "$("$program" --explain t004)" = "$("$program" --explain=T004)" ] || say "--explain t004 and --explain=T004 differ"
# A retired code, as an older log may hold it, is answered as such, not as unknown.
out=$("$program" --explain n006 2>&1)
[ $? = 0 ] && [[ "$out" == "N006: a retired code: "* ]] || say "--explain n006: $out"
for args in "X999" "--" "" "T004 T005"; do
  # shellcheck disable=SC2086
  "$program" --explain $args >out.$$ 2>err.$$
  status=$?
  [ $status = 2 ] || say "--explain $args: status $status, expected 2"
  [ -s out.$$ ] && say "--explain $args wrote to standard output"
  [ -s err.$$ ] || say "--explain $args: no message"
done
# A code that is no plain word is not echoed to the terminal.
"$program" --explain $'\e[2J' 2>err.$$ >/dev/null
grep -q $'\e' err.$$ && say "--explain echoed a control character"
rm -f out.$$ err.$$
[ $fail = 0 ] && echo "ok: --explain of every listed code"
exit $fail
