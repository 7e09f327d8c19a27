# In a real terminal: keys at a tool's key read. Keys without a character
# (F1, arrows, Home, Del, Alt+P) and Ctrl+C give texts that match no
# letter, so the key loop goes on without a trace; M then returns to the
# menu. A key sequence taken apart would show: its last letter (the P of
# F1's "ESC O P") would print the ticket.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"
source "$(dirname "$0")/lib/menu.sh"

start_program forecast
wait_for_text "ENTER SELECTION:"
keys F Enter 0 Enter 3000 Enter
# The terminal shows the rows without their trailing blanks, and the
# transcript's first line is the one the clear screen left.
result=$(case_file forecst ticket | tail -n +2 | sed 's/ *$//')
expect_rows 1 25 <<<"$result"
# Read in order before M; none of them may print, stop or return.
# (Esc comes first: Esc and a letter at once would be Alt with the letter.)
keys Escape F1 Up Left Home DC F12 M-p C-c
keys M
expect_rows 1 3 < <(menu | head -n 3 | sed 's/ *$//')
expect_rows 22 25 < <({ menu | tail -n 2; printf 'ENTER SELECTION:\n\n'; } | sed 's/ *$//')
keys Q Enter
expect_end forecast 0
[ ! -e "$WORK/forecast.lpt1" ] || fail "a key at the key read printed: $(cat "$WORK/forecast.lpt1")"
echo "terminal key read: ok"
