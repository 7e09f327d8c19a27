# The cases on which the cross-built programs must agree with the x86-64
# program, one a line: "batch ARG..." (a batch command) or "stream KEYS" (the
# keys of a session on standard input, as a printf format). The entries are
# drawn with a fixed seed, so the cases are the same at every run: mostly in
# each entry's usual range, some far outside it (tiny, huge, negative, zero)
# where the number text goes scientific and the arithmetic may fault.
# Usage: awk -v runs=N -f agree_cases.awk
function digits(n,    s, i) {
    s = int(1 + rand() * 9)
    for (i = 1; i < n; i++) s = s int(rand() * 10)
    return s
}
# A number of 1 to 9 significant digits, with its point anywhere from 4
# places before them to 3 after them: written as text, so it is the same
# entry on every machine.
function decimal(maxdigits,    n, d, p, z, s) {
    n = int(1 + rand() * maxdigits)
    d = digits(n)
    p = int(rand() * (n + 8)) - 4
    if (p <= 0) { s = "."; for (z = 0; z < -p; z++) s = s "0"; s = s d }
    else if (p >= n) { s = d; for (z = n; z < p; z++) s = s "0" }
    else s = substr(d, 1, p) "." substr(d, p + 1)
    return s
}
function wild(    r, e) {
    r = rand()
    if (r < 0.15) return 0
    e = int(rand() * 50) - 25
    return (rand() < 0.4 ? "-" : "") digits(int(1 + rand() * 8)) "E" e
}
# An entry in [0, top) written with up to 7 digits, or now and then a wild one.
function entry(top, whole,    v) {
    if (rand() < 0.12) return wild()
    if (whole) return int(rand() * top)
    v = rand() * top
    return sprintf("%.*f", int(rand() * 6), v)
}
function hms() { return entry(30, rand() < 0.5) " " entry(60, rand() < 0.6) " " entry(60, rand() < 0.3) }
function event_time() { return entry(24, 1) " " entry(60, 1) " " entry(60, rand() < 0.5) }
function json() { return rand() < 0.5 ? " --json" : "" }
# Keys for one run of a tool: its entries, each ended by Enter.
function keys(line,    n, parts, i, s) {
    n = split(line, parts, " ")
    s = ""
    for (i = 1; i <= n; i++) s = s parts[i] "\\n"
    return s
}
BEGIN {
    srand(2514)
    if (!runs) runs = 24
    for (i = 0; i < runs; i++) {
        print "batch sumtimes" json() " -- " hms() " " hms()
        print "batch diftimes" json() " -- " hms() " " hms()
        print "batch unfold" json() " -- " (rand() < 0.5 ? decimal(8) : entry(50, 0))
        print "batch foldup" json() " -- " hms()
        print "batch phunit" json() " -- " entry(4, 0) " " entry(256, rand() < 0.7)
        print "batch forecst" json() " -- " entry(256, rand() < 0.8) " " entry(6000, rand() < 0.8)
        print "batch passlist" json() " --count 3 -- " entry(256, 1) " " event_time() " " entry(6000, 1)
        print "batch logform" json() " --count 3 -- " entry(256, 1) " " event_time() " " entry(6000, 1)
        print "batch stepback" json() " --count 4 -- " event_time()
        print "batch revfind" json() " -- " event_time() " " entry(366, 1) " " entry(256, 1)
    }
    # One session per tool with many runs in it, and the printed tools
    # printing (their printer file is compared too).
    for (t = 0; t < 6; t++) {
        s = ""
        for (i = 0; i < runs; i++) {
            if (t == 0) s = s "A\\n" keys(hms() " " hms()) " B\\n" keys(hms() " " hms()) "x"
            if (t == 1) s = s "C\\n" keys(decimal(8)) "\\nc\\n" keys(entry(100, 0)) " D\\n" keys(hms()) "7"
            if (t == 2) s = s "E\\n" keys(entry(4, 0) " " entry(256, 1)) " "
            if (t == 3) s = s (i ? "R" : "F\\n") keys(entry(256, 1) " " entry(6000, 1)) (i % 3 ? "x" : "P")
            if (t == 4) s = s (i ? "R" : "I\\n") keys(event_time()) "NNN"
            if (t == 5) s = s (i ? "R" : "J\\n") keys(event_time() " " entry(366, 1) " " entry(256, 1))
        }
        if (t >= 3) s = s "M"
        print "stream " s "Q\\n"
    }
    print "stream G\\n" keys(entry(256, 1) " " event_time() " " entry(6000, 1)) "RRRMH\\n" keys(entry(256, 1) " " event_time() " " entry(6000, 1)) "rrmQ\\n"
    print "stream K\\nxMQ\\n"
    # Refusals and faults: their messages, reports and exit statuses.
    print "batch forecst 2.5% 3000"
    print "batch phunit 0 256"
    print "batch phunit 0 0"
    print "batch sumtimes 3E38 0 0 3E38 0 0"
    print "batch unfold 1E38"
    print "batch revfind 1 2 3 4 &HFFFFFF"
    print "stream E\\n0\\n17\\n"
    print "stream A\\n3E38\\n0\\n0\\n3E38\\n0\\n0\\n"
    print "stream D\\n1E38\\n1E38\\n1E38\\n"
}
