"""The page against the real native program in a terminal: the same keys
typed at the page in headless Chromium and at orbworks in a private tmux
server at 80x25; the rows and the cursor that tmux shows, and the printer
file, must be the page's screen and its LPT1.PRN."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()
ORBWORKS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(NATIVE))), "orbworks")

# The keys of these sessions, as tmux names them.
TMUX_KEYS = {"Enter": "Enter", "Backspace": "BSpace", "Left": "Left", "Right": "Right", "Home": "Home",
             "End": "End", "Del": "DC", "Ins": "IC", "F1": "F1", "CtrlT": "C-t", "CtrlL": "C-l",
             "CtrlLeft": "C-Left", "Pause": ["-H", "1e"]}

CASES = [
    "F\n100\n5000\nPR128\n3000\nP",
    "G\n20\n14\n30\n0\n1000\nRMH\n20\n1\n50\n0\n1234.5\nr",
    "{CtrlL}A\n1\n30\n15\n2\n45\n50\nxJ\n12\n0\n0\n40\n0\n",
    "C\n123456{Backspace}{Left}{Left}{Del}{Home}9{Ins}8{End}7{CtrlLeft}{F1}\n",
    "E\n2.0958\n{Pause}xI\n20\n14\n30\n0\n1000\nRR{CtrlT}",
    "K\n",
]


def tmux_names(session):
    names = []
    for stroke, code in sessions.tokens(session):
        name = next((n for n, (s, c) in sessions.KEYS.items() if (s, c) == (stroke, code)), None)
        names.append(TMUX_KEYS[name] if name else ["-l", stroke])
    return names


class Terminal:
    """orbworks in a pane of its own tmux server, 80x25, printing to a file."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="orbworks-tmux-")
        self.socket = "orbworks-page-%d" % os.getpid()
        self.printer = os.path.join(self.work, "LPT1.PRN")
        self.tmux("new-session", "-d", "-x", "80", "-y", "25",
                  "env LC_ALL=C.UTF-8 ORBWORKS_PRINTER=%s %s; sleep 600" % (self.printer, ORBWORKS))

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null"] + list(args),
                              stdout=subprocess.PIPE, check=True, text=True, timeout=20).stdout

    def type(self, names):
        for name in names:
            self.tmux("send-keys", *(name if isinstance(name, list) else [name]))

    def state(self):
        rows = self.tmux("capture-pane", "-p").split("\n")[:25]
        x, y = self.tmux("display-message", "-p", "#{cursor_x},#{cursor_y}").strip().split(",")
        return [r.rstrip() for r in rows] + [""] * (25 - len(rows)), int(y) + 1, int(x) + 1

    def printed(self):
        if not os.path.exists(self.printer):
            return b""
        with open(self.printer, "rb") as f:
            return f.read()

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(self.work, ignore_errors=True)


class PageAgainstTerminal(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    def test_the_terminal_shows_the_pages_screen_and_prints_its_bytes(self):
        for keys in CASES:
            with self.subTest(keys):
                page_side = sessions.on_page(self.page, keys)
                shown = ([r.rstrip() for r in page_side["text"].split("\n")], page_side["row"], page_side["col"])
                terminal = Terminal()
                try:
                    # Keys typed before the program has the terminal would be lost.
                    deadline = time.monotonic() + 15
                    while "ENTER SELECTION:" not in terminal.state()[0][23] and time.monotonic() < deadline:
                        time.sleep(0.05)
                    terminal.type(tmux_names(keys))
                    deadline = time.monotonic() + 15
                    while terminal.state() != shown and time.monotonic() < deadline:
                        time.sleep(0.05)
                    rows, row, col = terminal.state()
                    self.assertEqual((row, col), shown[1:], "the cursor")
                    self.assertEqual("\n".join(rows), "\n".join(shown[0]))
                    self.assertEqual(terminal.printed(), page_side["printed"])
                finally:
                    terminal.close()


if __name__ == "__main__":
    unittest.main()
