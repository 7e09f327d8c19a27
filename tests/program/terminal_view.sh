# In a real terminal of 24 lines: the program runs and shows 24 of its 25
# lines. Two sessions are typed at alike, one at 80x25 ("wide") and one at
# 80x24 ("short"); the short one shows lines 1 to 24 of the wide one, or
# lines 2 to 25 while line 25 is in use, the cursor on the same line of
# the screen. A resize switches at once; the end erases the function-key
# labels and the shell's prompt follows the program's last line.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"

LABELS='1       2       3       4       5       6       7       8       9       10'

# The pair of sessions in use.
WIDE=wide SHORT=short
both() { local p; for p in "$WIDE" "$SHORT"; do PANE=$p:$p keys "$@"; done; }
both_show() { local p; for p in "$WIDE" "$SHORT"; do PANE=$p:$p wait_for_text "$1"; done; }
pane_rows() { tmx capture-pane -p -t "$1:$1" | sed -n "$2,$3p"; }
pane_cursor() { tmx display-message -p -t "$1:$1" '#{cursor_x},#{cursor_y}'; }

# The short pane shows the wide pane's lines FIRST to FIRST+LINES-1 on its
# LINES lines (24 unless told), the cursor on the same line of the screen.
shows_from() {
    local first=$1 lines=${2:-24} w s
    [ "$(pane_rows "$SHORT" 1 "$lines")" = "$(pane_rows "$WIDE" "$first" $((first + lines - 1)))" ] || return 1
    w=$(pane_cursor "$WIDE")
    s=$(pane_cursor "$SHORT")
    [ "$s" = "${w%,*},$((${w#*,} - first + 1))" ]
}
expect_view() {
    local first=$1 what=$2 lines=${3:-24}
    eventually shows_from "$first" "$lines" && return 0
    echo "$WIDE (cursor $(pane_cursor "$WIDE")):" >&2
    tmx capture-pane -p -t "$WIDE:$WIDE" >&2
    echo "$SHORT (cursor $(pane_cursor "$SHORT")):" >&2
    tmx capture-pane -p -t "$SHORT:$SHORT" >&2
    fail "$what: the short pane does not show lines $first to $((first + lines - 1))"
}
# A key that changes both screens: wait until each has changed.
rows_differ() { [ "$(pane_rows "$1" 1 "$2")" != "$3" ]; }
step() {
    local before_wide before_short
    before_wide=$(pane_rows "$WIDE" 1 25)
    before_short=$(pane_rows "$SHORT" 1 24)
    both "$@"
    eventually rows_differ "$WIDE" 25 "$before_wide" || fail "wide: $* changed nothing"
    eventually rows_differ "$SHORT" 24 "$before_short" || fail "short: $* changed nothing"
}
line_25_blank() { [ -z "$(pane_rows "$WIDE" 25 25)" ]; }

export PANE_PROMPT='$ '
start_program wide 80x25
start_program short 80x24
both_show "ENTER SELECTION:"
expect_view 1 "the menu"
PANE=short:short expect_cursor 17,23

# The label line (Ctrl+T in an entry) brings line 25 into view; hiding it
# switches back.
both C-t
PANE=wide:wide wait_for_text "$LABELS"
expect_view 2 "the label line"
[ "$(pane_rows short 24 24)" = "$LABELS" ] || fail "the labels are not on the last line"
both C-t
eventually line_25_blank || fail "the labels did not go"
expect_view 1 "the label line hidden"

both F Enter 0 Enter 3000 Enter
both_show "PRESS P TO PRINT, PRESS R TO RERUN, PRESS M FOR MENU."
expect_view 1 "an F prediction"
step M
expect_view 1 "the menu after F"

both K Enter
both_show "Press M for MENU."
expect_view 1 "the information screen"
step M

# I scrolls a block of lines up with every N.
both I Enter 10 Enter 20 Enter 30 Enter
both_show "Press N for NEXT event"
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    step N
    expect_view 1 "I after $n times N"
done

# Resized while I waits for a key: the right rows each time, each written
# over in place with no clear of the whole terminal.
PANE=short:short
record_output "$WORK/resize.bytes"
resize_to 80x25
eventually size_is 80x25 || fail "no resize to 80x25"
expect_view 1 "grown to 25 lines" 25
resize_to 80x24
eventually size_is 80x24 || fail "no resize to 80x24"
expect_view 1 "shrunk to 24 lines"
eventually [ -s "$WORK/resize.bytes" ] || fail "no redraw after the resizes"
! grep -q $'\e\\[2J' "$WORK/resize.bytes" || fail "a resize cleared the whole terminal"

# The same with the label line up, in an entry at the menu.
step M
both C-t
PANE=wide:wide wait_for_text "$LABELS"
expect_view 2 "the label line at the menu"
PANE=short:short
resize_to 80x25
eventually size_is 80x25 || fail "no resize to 80x25"
expect_view 1 "the label line, grown to 25 lines" 25
resize_to 80x24
eventually size_is 80x24 || fail "no resize to 80x24"
expect_view 2 "the label line, shrunk to 24 lines"
! grep -q $'\e\\[2J' "$WORK/resize.bytes" || fail "a resize cleared the whole terminal"

# A burst of resizes, faster than the program redraws: the last size wins.
for size in 80x25 80x24 100x30 80x24 79x24 80x25 80x23 80x25 120x24 80x24; do resize_to "$size"; done
eventually size_is 80x24 || fail "no resize to 80x24"
expect_view 2 "the label line, after a burst of resizes"

# Q with the labels up: they go with the program; what it showed above
# stays, and the prompt follows its last line.
both Q Enter
PANE=wide:wide expect_end wide 0
PANE=short:short expect_end short 0
PANE=wide:wide expect_rows 22 25 <<'SCREEN'
ENTER SELECTION: Q

$

SCREEN
expect_view 1 "after the end"

# A break at the menu: its report reaches line 25 and the cursor stays
# there, through the key wait and after the end.
WIDE=wide2 SHORT=short2
start_program wide2 80x25
start_program short2 80x24
both_show "ENTER SELECTION:"
both C-g
both_show "Hit any key to return to system"
expect_view 2 "the report of a break"
for p in wide2 short2; do PANE=$p:$p answer_key_wait "$p" k; done
PANE=wide2:wide2 expect_end wide2 130
PANE=short2:short2 expect_end short2 130
PANE=wide2:wide2 expect_rows 23 25 <<'SCREEN'
ENTER SELECTION: *Break*
Hit any key to return to system
$
SCREEN
expect_view 2 "after the report"

# SIGTERM with the labels up: the signal's own way out erases them too, at
# 25 lines and in the 24-line view.
WIDE=wide3 SHORT=short3
start_program wide3 80x25
start_program short3 80x24
both_show "ENTER SELECTION:"
both C-t
both_show "$LABELS"
for p in wide3 short3; do kill -TERM "$(program_pid "$p")"; done
PANE=wide3:wide3 expect_end wide3 143
PANE=short3:short3 expect_end short3 143
# (The shell's job report, "Terminated", may stand over the labels' start.)
for p in wide3 short3; do
    ! tmx capture-pane -p -t "$p:$p" | grep -qF "8       9       10" || fail "$p: the labels stayed after SIGTERM"
done
PANE=wide3:wide3 wait_for_text "ENTER SELECTION:"
PANE=short3:short3 wait_for_text "ENTER SELECTION:"
echo "terminal view: ok"
