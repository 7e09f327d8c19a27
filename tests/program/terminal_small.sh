# In a real terminal too small for the screen: the request for a bigger
# one, wrapped at blanks to the terminal's width, from its top line, as
# much as fits, nothing scrolled away. The program goes on meanwhile, and
# its screen comes back as soon as the terminal is big enough.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"
source "$(dirname "$0")/lib/menu.sh"

notice_at() {
    local size=$1 expected lines
    expected=$(cat)
    lines=$(wc -l <<<"$expected")
    start_program "small${size/x/by}" "$size"
    expect_rows 1 "$lines" <<<"$expected"
    # Whatever the program wrote stayed on the screen: nothing went up into
    # the pane's history.
    [ "$(tmx display-message -p -t "$PANE" '#{history_size}')" = 0 ] || fail "$size: the notice scrolled"
}

notice_at 120x20 <<'SCREEN'
orbworks needs a terminal of at least 80 columns and 24 lines. Please enlarge this one; the screen comes back at once.
(now 120x20)
SCREEN
notice_at 60x20 <<'SCREEN'
orbworks needs a terminal of at least 80 columns and 24
lines. Please enlarge this one; the screen comes back at
once. (now 60x20)
SCREEN
notice_at 79x25 <<'SCREEN'
orbworks needs a terminal of at least 80 columns and 24 lines. Please enlarge
this one; the screen comes back at once. (now 79x25)
SCREEN
notice_at 80x23 <<'SCREEN'
orbworks needs a terminal of at least 80 columns and 24 lines. Please enlarge
this one; the screen comes back at once. (now 80x23)
SCREEN
notice_at 30x8 <<'SCREEN'
orbworks needs a terminal of
at least 80 columns and 24
lines. Please enlarge this
one; the screen comes back at
once. (now 30x8)
SCREEN
# Only the first lines fit: they stay, from the top.
notice_at 20x5 <<'SCREEN'
orbworks needs a
terminal of at least
80 columns and 24
lines. Please
enlarge this one;
SCREEN

# Typed at while too small, the program has gone on; made big enough, it
# shows its screen again.
keys 'ab'
resize_to 80x24
expect_rows 23 24 < <(menu | tail -n 1; printf 'ENTER SELECTION: ab\n')
expect_cursor 19,23
keys Escape
expect_cursor 17,23
keys 'Q' Enter
expect_end small20by5 0
echo "terminal small: ok"
