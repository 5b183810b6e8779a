# Deterministic generator of TABLES syntax for the conversion benchmarks.
#   mode=mix  count=N : N realistic TABLES commands (stacking, nesting, statistics, totals, groups)
#   mode=grow size=N  : one command whose row expression expands to N*N terms
# A Park-Miller generator keeps every product exact in awk's doubles, so all awks agree.
function next_random(limit) {
    seed = (seed * 16807) % 2147483647
    return seed % limit
}
function pick(list, n,    parts) {
    split(list, parts, " ")
    return parts[next_random(n) + 1]
}
function variable() { return pick("region sex agecat educ dept year marital jobcat", 8) }
function term(    t) {
    t = variable()
    if (next_random(3) == 0) t = t " > " variable()
    if (next_random(6) == 0) t = "(" t " + " variable() ") > " variable()
    return t
}
function stack(n,    s, i) {
    s = term()
    for (i = 1; i < n; ++i) s = s " + " term()
    return s
}
function statistics(    s, r) {
    r = next_random(6)
    if (r == 0) return " /STATISTICS COUNT"
    if (r == 1) return " /STATISTICS MEAN(income 'Mean' (F8.1)) STDDEV(income) VALIDN(income)"
    if (r == 2) return " /STATISTICS CPCT(region 'Col %' (PCT6.1): sex) UNW COUNT"
    if (r == 3) return " /STATISTICS COUNT(sex (F5.0)) SUM(income (COMMA8.0)) MEDIAN(age)"
    if (r == 4) return " /STATISTICS RPCT(probs (PCT5.1)) RESPONSES(probs)"
    return ""
}
function mixed_command(i,    globals, rows, cols, text) {
    globals = "TABLES /OBSERVATION income age"
    if (next_random(3) == 0) globals = globals " /FTOTAL tot 'Total'"
    if (next_random(4) == 0) globals = globals " /PTOTAL pre 'All'"
    if (next_random(4) == 0) globals = globals " /MRGROUP probs 'Problems' prob1 TO prob5 /GBASE RESPONSES"
    if (next_random(5) == 0) globals = globals " /MISSING INCLUDE /FORMAT ZERO MISSING('-')"
    rows = stack(1 + next_random(3))
    if (index(globals, "FTOTAL") && next_random(2) == 0) rows = rows " + tot"
    if (index(globals, "PTOTAL") && next_random(2) == 0) rows = "pre + " rows
    if (index(globals, "MRGROUP") && next_random(2) == 0) rows = rows " + probs"
    cols = stack(1 + next_random(2))
    if (next_random(2) == 0) cols = cols " > " pick("income age", 2)
    text = globals "\n  /TABLE " rows " BY " cols statistics()
    if (next_random(3) == 0) text = text "\n  /TITLE 'Table " i "' /CAPTION 'Generated'"
    if (next_random(5) == 0) text = text " /SORT DESCENDING " variable()
    if (next_random(8) == 0) text = text "\n  /TABLE " stack(2) " BY " variable() " /STATISTICS COUNT"
    return text "."
}
BEGIN {
    seed = 20260101
    if (mode == "mix") {
        for (i = 1; i <= count; ++i) print mixed_command(i)
    } else {
        rows = "a1"; cols = "b1"
        for (i = 2; i <= size; ++i) { rows = rows " + a" i; cols = cols " + b" i }
        print "TABLES /TABLE (" rows ") > (" cols ") /STATISTICS COUNT."
    }
}
