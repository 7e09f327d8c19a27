# Shared by the install tests: runs an installed binary as a user would,
# from a folder of its own, through a pipe. Source it; it defines
# check_installed_binary BINARY VERSION.

fail() { echo "FAIL: $*" >&2; exit 1; }

expected_menu_run() {
    cat <<'TEXT'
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
ENTER SELECTION: Q

TEXT
}

check_installed_binary() {
    local binary=$1 version=$2 folder got status expected
    [ -x "$binary" ] || fail "$binary is not installed"
    folder=$(mktemp -d)
    # Anywhere, with nothing of the build around it.
    got=$(cd "$folder" && printf 'Q\n' | env -i PATH=/usr/bin:/bin "$binary"; echo "status $?")
    status=${got##*status }
    got=${got%status *}
    [ "$status" = 0 ] || fail "Q at the menu ended with status $status"
    expected=$(expected_menu_run; echo .)
    [ "$got" = "${expected%.}" ] || fail "unexpected transcript:
$got"
    got=$(cd "$folder" && "$binary" --version) || fail "--version failed"
    [ "$got" = "orbworks $version" ] || fail "--version says '$got'"
    [ -z "$(ls -A "$folder")" ] || fail "the run left files in its folder: $(ls -A "$folder")"
    rm -rf "$folder"
}
