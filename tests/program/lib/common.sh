# Shared by the program tests: a scratch folder to run in, and the menu
# screen as the transcript shows it.
# Usage: source "$(dirname "$0")/lib/common.sh" "$1"   (sets $binary, cds to a scratch folder)
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset ORBWORKS_PRINTER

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
