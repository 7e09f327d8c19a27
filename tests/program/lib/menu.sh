# The menu screen's 23 lines as the transcript shows them (the trailing
# blank of the PHUNIT line included).
screens=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../screens" && pwd)
menu() { cat "$screens/menu.txt"; }
# An expected screen kept in tests/screens/, shared with the unit tests.
screen_file() { cat "$screens/$1.txt"; }
