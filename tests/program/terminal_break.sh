# In a real terminal: Ctrl+C in an entry, the keys chosen for Ctrl+Break,
# Pause and Ctrl+PrtSc, and keys without a character at the report's key wait.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"
source "$(dirname "$0")/lib/menu.sh"
PANE_TERM=xterm-256color  # the keys as that terminal description gives them

# Ctrl+C while an entry is typed stops the program; F1 answers the key wait.
start_program ctrlc
wait_for_text "ENTER SELECTION:"
keys 'ab' C-c
expect_rows 23 25 < <(menu | tail -n 1; printf 'ENTER SELECTION: ab*Break*\nHit any key to return to system\n')
answer_key_wait ctrlc F1
expect_end ctrlc 130
expect_rows 23 25 <<'SCREEN'
ENTER SELECTION: ab*Break*
Hit any key to return to system

SCREEN

# Ctrl+^ pauses: the next key ends the pause and is dropped.
start_program watched
wait_for_text "ENTER SELECTION:"
keys 'a'; key_bytes 1e; keys 'bc' Enter
expect_rows 22 24 <<'SCREEN'
ENTER SELECTION: ac

ENTER SELECTION:
SCREEN

# Ctrl+L switches printer echo on for the next entry, and off again.
key_bytes 0c; keys 'x' Enter
expect_rows 22 24 <<'SCREEN'
ENTER SELECTION: x

ENTER SELECTION:
SCREEN
key_bytes 0c; keys 'y' Enter
expect_rows 22 24 <<'SCREEN'
ENTER SELECTION: y

ENTER SELECTION:
SCREEN

# Ctrl+G is Ctrl+Break; an arrow answers the key wait.
key_bytes 07
expect_rows 24 25 <<'SCREEN'
ENTER SELECTION: *Break*
Hit any key to return to system
SCREEN
answer_key_wait watched Up
expect_end watched 130
printf 'x\r\n\r\nENTER SELECTION: ' | cmp -s - "$WORK/watched.lpt1" ||
    fail "printer echo: $(od -c "$WORK/watched.lpt1")"
echo "terminal break: ok"
