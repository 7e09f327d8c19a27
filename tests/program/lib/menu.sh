# The menu screen's 23 lines as the transcript shows them (the trailing
# blank of the PHUNIT line included).
screens=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../screens" && pwd)
menu() { cat "$screens/menu.txt"; }
# An expected screen kept in tests/screens/, shared with the unit tests.
screen_file() { cat "$screens/$1.txt"; }
# Each tool's cases as files, shared with the unit tests and the page's
# tests: tests/tools/<tool>/<case>/<file>.
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)
case_file() { cat "$tools/$1/$2/${3:-screen}"; }
# The menu letter of the tool whose folder is NAME ("forecst" is F), read
# from the menu's own lines ("F. FORECST--...").
tool_letter() { menu | awk -v name="$1" '/^[A-Z]\. / { n = tolower(substr($2, 1, index($2, "-") - 1)); if (n == name) print substr($1, 1, 1) }'; }
# The menu letters of every tool.
tool_letters() { menu | awk '/^[A-Z]\. [A-Z]+-/ { printf "%s", substr($1, 1, 1) }'; }
# The first letter that is no tool's and not Q: a selection that matches nothing.
not_a_tool() { local l; for l in {A..Z}; do [[ $l != Q && $(tool_letters) != *$l* ]] && { echo "$l"; return; }; done; }
