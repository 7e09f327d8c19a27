"""Sessions of keys, typed at the page through real key events and handed to
the native program (orbworks_native_session) as the page events they stand
for, with the screens and printer bytes of both sides to compare.

A session is written as text: each character is typed as it stands ("\\n" is
Enter), and {Name} is one of the keys of KEYS."""

import json
import re
import subprocess
import sys

from selenium.webdriver.common.keys import Keys

import page_driver

KEY_TAG, WATCHED_TAG = 0x200000, 0x300000


def pc(ch, scan=0):
    return KEY_TAG | ch << 8 | scan


BREAK, PAUSE, ECHO = WATCHED_TAG, WATCHED_TAG + 1, WATCHED_TAG + 2

# name: (what selenium types, the page event the program should get)
KEYS = {
    "Enter": (Keys.ENTER, pc(13)),
    "Backspace": (Keys.BACKSPACE, pc(8)),
    "Tab": (Keys.TAB, pc(9)),
    "ShiftTab": ((Keys.SHIFT, Keys.TAB), pc(0, 15)),
    "Esc": (Keys.ESCAPE, pc(27)),
    "Left": (Keys.LEFT, pc(0, 75)),
    "Right": (Keys.RIGHT, pc(0, 77)),
    "Up": (Keys.UP, pc(0, 72)),
    "Down": (Keys.DOWN, pc(0, 80)),
    "Home": (Keys.HOME, pc(0, 71)),
    "End": (Keys.END, pc(0, 79)),
    "PgUp": (Keys.PAGE_UP, pc(0, 73)),
    "PgDn": (Keys.PAGE_DOWN, pc(0, 81)),
    "Ins": (Keys.INSERT, pc(0, 82)),
    "Del": (Keys.DELETE, pc(0, 83)),
    "CtrlLeft": ((Keys.CONTROL, Keys.LEFT), pc(0, 115)),
    "CtrlRight": ((Keys.CONTROL, Keys.RIGHT), pc(0, 116)),
    "CtrlEnd": ((Keys.CONTROL, Keys.END), pc(0, 117)),
    "CtrlHome": ((Keys.CONTROL, Keys.HOME), pc(0, 119)),
    "F1": (Keys.F1, pc(0, 59)),
    "F3": (Keys.F3, pc(0, 61)),
    "F5": (Keys.F5, pc(0, 63)),
    "F10": (Keys.F10, pc(0, 68)),
    "F12": (Keys.F12, pc(0, 134)),
    "ShiftF2": ((Keys.SHIFT, Keys.F2), pc(0, 85)),
    "CtrlA": ((Keys.CONTROL, "a"), pc(1)),
    "CtrlB": ((Keys.CONTROL, "b"), pc(2)),
    "CtrlC": ((Keys.CONTROL, "c"), pc(3)),
    "CtrlE": ((Keys.CONTROL, "e"), pc(5)),
    "CtrlF": ((Keys.CONTROL, "f"), pc(6)),
    "CtrlJ": ((Keys.CONTROL, "j"), pc(10)),
    "CtrlK": ((Keys.CONTROL, "k"), pc(11)),
    "CtrlR": ((Keys.CONTROL, "r"), pc(18)),
    "CtrlU": ((Keys.CONTROL, "u"), pc(21)),
    "CtrlZ": ((Keys.CONTROL, "z"), pc(26)),
    "CtrlBackslash": ((Keys.CONTROL, "\\"), pc(28)),
    "CtrlSpace": ((Keys.CONTROL, " "), pc(0, 3)),
    "AltX": ((Keys.ALT, "x"), pc(0, 45)),
    "AltP": ((Keys.ALT, "p"), pc(0, 25)),
    # the browser keeps Ctrl+T, Ctrl+N and Ctrl+W: their stand-ins
    "CtrlT": ((Keys.ALT, Keys.SHIFT, "t"), pc(20)),
    "CtrlN": ((Keys.ALT, Keys.SHIFT, "n"), pc(14)),
    "CtrlW": ((Keys.ALT, Keys.SHIFT, "w"), pc(23)),
    # the PC's own keys for the watched combinations, and the stand-ins
    "Pause": (Keys.PAUSE, PAUSE),
    "CtrlBreak": ((Keys.CONTROL, Keys.PAUSE), BREAK),
    "CtrlG": ((Keys.CONTROL, "g"), BREAK),
    "CtrlCaret": ((Keys.CONTROL, "6"), PAUSE),
    "CtrlL": ((Keys.CONTROL, "l"), ECHO),
}


def tokens(session):
    """The session's keys: (selenium input, page event) each."""
    out = []
    for m in re.finditer(r"\{(\w+)\}|(.)", session, re.S):
        if m.group(1):
            out.append(KEYS[m.group(1)])
        elif m.group(2) == "\n":
            out.append(KEYS["Enter"])
        else:
            out.append((m.group(2), ord(m.group(2))))
    return out


def native(native_bin, session, typed_ahead=False):
    """The native program's screen and printer bytes after the session."""
    events = "".join("%d\n" % code for _, code in tokens(session))
    args = [native_bin] + (["--typed-ahead"] if typed_ahead else [])
    done = subprocess.run(args, input=events.encode(), stdout=subprocess.PIPE, check=True, timeout=60)
    out = json.loads(done.stdout)
    out["printed"] = bytes.fromhex(out.pop("printed_hex"))
    return out


def on_page(page, session, typed_ahead=False):
    """The page's screen and LPT1.PRN after the session, typed one key each
    time the program waits (or, typed ahead, all at once)."""
    page.open()
    keys = [stroke for stroke, _ in tokens(session)]
    if typed_ahead:
        page.send(*keys)
    else:
        for stroke in keys:
            # Once the program has ended, keys are the browser's again (Tab
            # and Enter reach the page's controls).
            if page.wait_idle()["state"] == "ended":
                break
            page.send(stroke)
    s = page.wait_idle()
    s.pop("waiting")
    s["printed"] = page.saved_printout()
    return s


def difference(page_side, native_side):
    """A readable account of where the two sides differ, or ""."""
    lines = []
    for key in ("state", "exit", "row", "col", "printed"):
        if page_side[key] != native_side[key]:
            lines.append("%s: page %r, native %r" % (key, page_side[key], native_side[key]))
    pr, nr = page_side["text"].split("\n"), native_side["text"].split("\n")
    if len(pr) != page_driver.ROWS or any(len(r) != page_driver.COLUMNS for r in pr):
        lines.append("the page's screen is not 25 rows of 80 characters")
    for i, (a, b) in enumerate(zip(pr, nr)):
        if a != b:
            lines.append("row %2d page   |%s|\n       native |%s|" % (i + 1, a, b))
    return "\n".join(lines)


def args():
    """The page's folder and the native session program, from the command line."""
    if len(sys.argv) < 3:
        sys.exit("usage: %s PAGE_DIR NATIVE_SESSION" % sys.argv[0])
    page_dir, native_bin = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    return page_dir, native_bin
