# In a real terminal: the first screen, a refused entry, the editing keys,
# the end with Q (the screen stays, the terminal's modes come back).
source "$(dirname "$0")/lib/terminal_session.sh" "$1"

source "$(dirname "$0")/lib/menu.sh"
start_program menu
# The pane shows no trailing blanks.
expect_rows 1 25 < <(menu | sed 's/ *$//'; printf 'ENTER SELECTION:\n\n')
expect_cursor 17,23

# A comma refuses a text entry.
keys 'a,b' Enter
expect_rows 20 25 < <(menu | tail -n 1; printf 'ENTER SELECTION: a,b\n\nRedo from start\nENTER SELECTION:\n\n')

# Editing: ABCD, two left, Del (ABD), Home, Ins and x (xABD), End,
# Backspace (xAB), Right adds a blank, Ctrl+Left to the word's start,
# Right, y over A in overwrite mode (xyB ), then the entry ends.
keys 'ABCD' Left Left DC Home IC 'x' End BSpace Right C-Left Right 'y'
expect_rows 24 25 <<'SCREEN'
ENTER SELECTION: xyB

SCREEN
expect_cursor 19,23
keys Enter
expect_rows 21 25 <<'SCREEN'
Redo from start
ENTER SELECTION: xyB

ENTER SELECTION:

SCREEN

# Esc erases the entry (told from a key sequence by the pause after it).
keys 'zz'
expect_rows 24 24 <<'SCREEN'
ENTER SELECTION: zz
SCREEN
keys Escape
expect_rows 24 24 <<'SCREEN'
ENTER SELECTION:
SCREEN
expect_cursor 17,23

keys 'Q' Enter
expect_end menu 0
# What the program showed stays; the cursor waits below it.
expect_rows 20 25 <<'SCREEN'
ENTER SELECTION: xyB

ENTER SELECTION: Q



SCREEN
expect_cursor 0,23
echo "terminal screen: ok"
