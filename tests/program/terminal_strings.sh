# In a real terminal: strings and broken sequences that a terminal (or a
# hostile paste) sends while an entry is typed are dropped whole. A title's
# closing BEL is no Ctrl+G (no *Break*), a DCS reply leaves no backslash and
# an SS3 outside its form types no letter: the entry is just the digits.
source "$(dirname "$0")/lib/terminal_session.sh" "$1"

start_program strings
wait_for_text "ENTER SELECTION:"
keys C Enter
wait_for_text "Enter hours as decimal:"
# 1, ESC ] 0;title BEL, 2, ESC P 1$r0m ESC \, 5, ESC O : P
key_bytes 31 1b 5d 30 3b 74 69 74 6c 65 07 32 1b 50 31 24 72 30 6d 1b 5c 35 1b 4f 3a 50
keys Enter
wait_for_text "125 HOURS,   0 MINUTES,   0 SECONDS"
shows "Enter hours as decimal: 125" || fail "the entry took more than its digits: $(screen | grep 'decimal')"
! shows "*Break*" || fail "a string's BEL stopped the program"
keys x
wait_for_text "ENTER SELECTION:"
keys Q Enter
expect_end strings 0
echo "terminal strings: ok"
