# In a real terminal: a fault report with its key wait, the ticket in the
# printer file, and a printer that cannot be opened.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"
source "$(dirname "$0")/lib/menu.sh"

# E with 0 orbits per day divides by zero: the report, its key wait, status 1.
start_program divide
wait_for_text "ENTER SELECTION:"
keys 'e' Enter
wait_for_text "ORBITS PER DAY"
keys '0' Enter
expect_rows 1 8 <<'SCREEN'

    MEAN ANOMALY TIME CALCULATION (PHASE 256) per MA UNIT  KWTRIX

  ORBITS PER DAY       0

Division by zero in line 100 of module ORBWORKS at address 0000:0064

Hit any key to return to system
SCREEN
answer_key_wait divide x
expect_end divide 1

# F's ticket goes to the printer file on P; the screen does not change.
start_program ticket
wait_for_text "ENTER SELECTION:"
keys 'f' Enter
wait_for_text " INPUT MA?"
keys '0' Enter '3000' Enter
wait_for_text "PRESS P TO PRINT"
keys 'p'
# The ticket of MA 0 on orbit 3000: the first of the two in the forecst case.
expected_ticket=$(case_file forecst ticket printer | head -n 11 | od -c)
printed() { [ -f "$WORK/ticket.lpt1" ] && [ "$(od -c < "$WORK/ticket.lpt1")" = "$expected_ticket" ]; }
eventually printed || fail "the ticket file differs: $(od -c < "$WORK/ticket.lpt1" 2>&1)"
expect_rows 21 21 <<'SCREEN'
PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU.
SCREEN
keys 'M'
wait_for_text "ENTER SELECTION:"
keys 'q' Enter
expect_end ticket 0

# A printer that cannot be opened (a folder) stops the ticket at its first line.
mkdir "$WORK/noprinter.lpt1"
start_program noprinter
wait_for_text "ENTER SELECTION:"
keys 'F' Enter
wait_for_text " INPUT MA?"
keys '0' Enter '3000' Enter
wait_for_text "PRESS P TO PRINT"
keys 'P'
expect_rows 21 25 <<'SCREEN'
PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU.

Device unavailable in line 60 of module ORBWORKS at address 0000:003C

Hit any key to return to system
SCREEN
answer_key_wait noprinter Enter
expect_end noprinter 1
