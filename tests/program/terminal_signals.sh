# In a real terminal: signals from outside and a resize. SIGINT is
# Ctrl+Break; SIGTERM, SIGHUP and every other signal that ends a process
# end the program at once with the modes back and the status of the
# signal; a stop gives the terminal back; a terminal too small is asked to
# grow, and the screen comes back.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"
source "$(dirname "$0")/lib/menu.sh"

for signal in TERM:143 HUP:129; do
    start_program "${signal%:*}"
    wait_for_text "ENTER SELECTION:"
    kill "-${signal%:*}" "$(program_pid "${signal%:*}")"
    expect_end "${signal%:*}" "${signal#*:}"
done

# Every other signal whose default ends a process puts the modes back too,
# then ends the program by that signal.
for signal in USR1 USR2 ALRM VTALRM PROF XCPU SYS TRAP IO PWR STKFLT RTMIN RTMIN+5 RTMAX; do
    name=${signal/+/plus}
    start_program "$name"
    wait_for_text "ENTER SELECTION:"
    kill "-$signal" "$(program_pid "$name")"
    expect_end "$name" $((128 + $(kill -l "$signal")))
done

start_program INT
wait_for_text "ENTER SELECTION:"
keys '12'
wait_for_text "ENTER SELECTION: 12"
kill -INT "$(program_pid INT)"
expect_rows 24 25 <<'SCREEN'
ENTER SELECTION: 12*Break*
Hit any key to return to system
SCREEN
answer_key_wait INT 'k'
expect_end INT 130

start_program resize
wait_for_text "ENTER SELECTION:"
keys 'ab'
tmx resize-window -t "$PANE" -x 50 -y 12
wait_for_text "orbworks needs a terminal of at least 80 columns"
wait_for_text "(now 50x12)"
tmx resize-window -t "$PANE" -x 80 -y 25
expect_rows 21 25 < <(menu | tail -n 3 | sed 's/ *$//'; printf 'ENTER SELECTION: ab\n\n')
expect_cursor 19,23

# Stopped from outside, the program gives the shell the terminal's own
# modes; brought back (fg), it takes raw modes again and redraws.
tty=$(tmx display-message -p -t "$PANE" '#{pane_tty}')
raw=$(stty -g < "$tty")
kill -TSTP "$(program_pid resize)"
eventually [ -s "$WORK/resize.stopped" ] || fail "the program did not stop"
cmp -s "$WORK/resize.before" "$WORK/resize.stopped" || fail "stopped: modes not given back"
modes_raw() { [ "$(stty -g < "$tty")" = "$raw" ]; }
eventually modes_raw || fail "continued: raw modes not set again"
expect_rows 24 24 <<'SCREEN'
ENTER SELECTION: ab
SCREEN
keys 'c' Enter 'Q' Enter
expect_end resize 0

# Stopped by a signal it cannot catch or does not see coming (SIGSTOP,
# SIGTTOU, SIGTTIN), the program cannot give the modes back; the shell
# takes its own and writes over the screen. Brought back with fg, the
# program takes raw modes again and redraws all of it.
for signal in STOP TTOU TTIN; do
    name=cont$signal
    start_program "$name"
    wait_for_text "ENTER SELECTION:"
    keys 'ab'
    wait_for_text "ENTER SELECTION: ab"
    first_row=$(screen | sed -n 1p)
    tty=$(tmx display-message -p -t "$PANE" '#{pane_tty}')
    raw=$(stty -g < "$tty")
    cat > "$WORK/$name.when_stopped" <<HOOK
stty "\$(cat "$WORK/$name.before")"
printf '\033[H\033[2JSTOPPED'
fg > /dev/null
HOOK
    kill "-$signal" "$(program_pid "$name")"
    eventually [ -s "$WORK/$name.stopped" ] || fail "SIG$signal: the program did not stop"
    expect_rows 1 1 <<<"$first_row"
    expect_rows 24 24 <<<"ENTER SELECTION: ab"
    eventually modes_raw || fail "SIG$signal, continued: raw modes not set again"
    keys 'c' Enter 'Q' Enter
    expect_end "$name" 0
done

# SIGTERM to a stopped job: lib/pty_cases.py (sigterm_to_a_stopped_job),
# where the test is the shell and sees the status whatever the timing.
echo "terminal signals: ok"
