"""Every tool's worked examples and sessions of editing, refused entries,
key loops, the watched keys and the stops: the page in headless Chromium
against the native program on the same keys, screen (rows and cursor),
state, exit status and the bytes of LPT1.PRN."""

import unittest

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()

# (what, keys): "\n" is Enter, {Name} a key of sessions.KEYS.
CASES = [
    ("the menu at the start", ""),
    ("A, the sum of two periods", "A\n1\n30\n15\n2\n45\n50\n"),
    ("A, and the key that returns", "A\n1\n30\n15\n2\n45\n50\nx"),
    ("B, the difference", "B\n5\n0\n0\n1\n30\n0\n"),
    ("C, decimal hours unfolded", "C\n4.258333\n"),
    ("D, folded to decimal hours", "D\n4\n15\n30\nx"),
    ("E, the MA unit time", "E\n2.0958\n"),
    ("F, a prediction printed twice and rerun", "F\n100\n5000\nPpR128\n3000\nr256\n2999\n"),
    ("F, back at the menu", "F\n0\n3000\nxPpM"),
    ("G, an event list", "G\n20\n14\n30\n0\n1000\nRrR"),
    ("G then H, the list and the log sheet", "G\n20\n14\n30\n0\n1000\nRMH\n20\n1\n50\n0\n1234.5\nr"),
    ("I, events stepped back", "I\n20\n14\n30\n0\n1000\nRRR"),
    ("J, the orbit number", "J\n12\n0\n0\n40\n0\nxNR23\n59\n59\n365\n255\n"),
    ("K, the information screen", "K\n"),
    ("K, and back", "K\nxx"),
    ("refused entries: Redo from start", "A\n12x\n1E39\n2.5%\n1 2\n1,2\n7\n"),
    ("a refused selection at the menu", "X\nAB\n \n"),
    ("editing: Backspace, arrows, Home, End, Del, insert mode",
     "C\n123456{Backspace}{Left}{Left}{Del}{Home}9{Ins}8{End}7{CtrlLeft}{Right}{Ins}5"),
    ("editing: words, Esc, Ctrl+E, Ctrl+U, Tab", "A\nab cd ef{CtrlLeft}{CtrlLeft}{CtrlE}{Tab}x{Esc}12{CtrlB}{CtrlF}{CtrlK}{CtrlR}{CtrlU}3\n"),
    ("editing: the Ctrl-letter alternatives and keys that beep",
     "D\n4{CtrlA}{CtrlZ}{CtrlBackslash}{F1}{F12}{ShiftF2}{AltX}{PgUp}{CtrlSpace}{CtrlJ}{ShiftTab}{Up}{CtrlHome}"),
    ("editing: Ctrl+Left and Ctrl+End", "C\n12.5 34{CtrlLeft}{CtrlEnd}\n"),
    ("an entry longer than a line", "C\n" + "1234567890" * 9 + "{Home}{CtrlRight}"),
    ("F-keys that a browser would take: F1, F3, F5, Ctrl+F", "E\n2{F1}{F3}{F5}{CtrlF}.5\n"),
    ("the line of function-key labels (Ctrl+T's stand-in)", "{CtrlT}"),
    ("the labels on and off again", "A\n{CtrlT}1{CtrlT}{CtrlT}"),
    ("Ctrl+N's and Ctrl+W's stand-ins in an entry", "C\n12{CtrlW}{Home}{CtrlN}3\n"),
    ("printer echo (Ctrl+L) of a tool's screen", "{CtrlL}C\n2.5\nx{CtrlL}D\n1\n2\n3\n"),
    ("Pause and the key that ends it", "{Pause}A\nC\n1.5\n"),
    ("Pause at a key loop", "F\n1\n1\n{Pause}P{Pause}{Pause}xp"),
    ("Ctrl+^ as Pause", "E\n{CtrlCaret}x2\n"),
    ("the end: Q", "Q\n"),
    ("the end: q, after a tool", "C\n1\nxq\n"),
    ("Ctrl+Break in an entry", "A\n1{CtrlBreak}"),
    ("Ctrl+Break and the key that ends the program", "A\n1{CtrlBreak}x"),
    ("Ctrl+Break at a key loop", "F\n1\n1\n{CtrlBreak}x"),
    ("Ctrl+G, the terminal's break", "{CtrlG}y"),
    ("Ctrl+C in an entry", "C\n1{CtrlC}z"),
    ("Ctrl+C at a key loop is a key", "F\n1\n1\n{CtrlC}M"),
    ("a fault: Overflow, with its report", "A\n1E38\n0\n0\n"),
    ("a fault and the key that ends the program", "D\n1E38\n0\n0\nk"),
    ("Pause typed before a break", "E\n{Pause}{CtrlBreak}"),
]


class PageAgainstNative(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    def test_sessions_show_the_same_screens_and_print_the_same_bytes(self):
        for what, keys in CASES:
            with self.subTest(what):
                page_side = sessions.on_page(self.page, keys)
                native_side = sessions.native(NATIVE, keys)
                self.assertEqual(sessions.difference(page_side, native_side), "", "keys %r" % keys)

    def test_keys_typed_ahead_are_kept_in_order(self):
        # Key events dispatched in one go: all wait in the page's queue
        # before the program takes the first.
        names = {"\n": "Enter", "<": "ArrowLeft", "^": "Home", "~": "Backspace"}
        for typed in ("A\n1\n30\n15\n2\n45\n50\nxC\n4.5\n", "F\n100\n5000\nPR128\n3000\nP",
                      "C\n12345<<~^9\n"):
            with self.subTest(typed):
                self.page.open()
                self.page.js("""for (const key of arguments[0]) {
                                  document.getElementById('screen').dispatchEvent(
                                      new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
                                }""", [names.get(c, c) for c in typed])
                page_side = self.page.wait_idle()
                page_side["printed"] = self.page.saved_printout()
                native_keys = typed.replace("<", "{Left}").replace("^", "{Home}").replace("~", "{Backspace}")
                native_side = sessions.native(NATIVE, native_keys, typed_ahead=True)
                self.assertEqual(sessions.difference(page_side, native_side), "", "keys %r" % typed)

if __name__ == "__main__":
    unittest.main()
