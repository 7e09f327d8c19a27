# The menu screen's 23 lines as the transcript shows them (the trailing
# blank of the PHUNIT line included).
menu() {
    cat <<'MENU'
     Prepared by KWTRIX, Vornhaven, QX

A. SUMTIMES-Totals two time periods.  Entry is hrs., min., sec.
B. DIFTIMES-Subtracts two time periods.  Entry is hrs., min., sec.

C. UNFOLD---Converts decimal hrs. to hrs., min., sec.

D. FOLDUP---Converts hrs., min., sec. to decimal hours.

E. PHUNIT---Time calculation/MA unit (phase 256).
                 Entry is orbits per day. 
F. FORECST--MA Event prediction.  Entry is MA and NASA orbit #.

G. PASSLIST-PRINTS MA events for specific succeeding MA.

H. LOGFORM--PRINTS MA event information.

I. STEPBACK-Single event prediction.

J. REVFIND--Determines orbit #.

K. ORBWORKS-Text file describing this program.
Q. Enter Q to return to DOS
MENU
}
