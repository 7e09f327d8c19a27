"""Every tool's cases (tests/tools/<tool>/<case>/) in the page, in headless
Chromium, typed one key at each key wait after the tool's menu letter: up to
the last key the page shows what the native program shows on the same keys;
after it, the case's screen scrolled up by the menu written below it, and
LPT1.PRN holds the case's printer bytes. A case with a watched key
is left to the in-process runner, whose keys come in one burst: typed one
at a time, a watched key acts at another step (test_page_vs_native holds
the page's watched keys against the native program)."""

import os
import unittest

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")
SCREENS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens")
PROMPT = "ENTER SELECTION: "

# A case's key bytes as a session (sessions.tokens): the keys without a
# character by the names of sessions.KEYS. Ctrl+G, Ctrl+^, Ctrl+L: watched.
WATCHED = {0x07, 0x1E, 0x0C}
SCAN_NAMES = {code & 0xFF: "{%s}" % name for name, (_, code) in sessions.KEYS.items()
              if code >> 8 == sessions.KEY_TAG >> 8}


def session(keys):
    """The keys of the case as session pieces, one a key."""
    out, i = [], 0
    while i < len(keys):
        if keys[i] == 0:
            out.append(SCAN_NAMES[keys[i + 1]])
            i += 2
            continue
        out.append(chr(keys[i]))
        i += 1
    return out


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def menu_lines():
    return read(os.path.join(SCREENS, "menu.txt")).split("\n")[:-1]


def letter_of(tool):
    """The tool's menu letter, from the menu's line "F. FORECST--..."."""
    for line in menu_lines():
        if line[1:3] == ". " and line[3:].split("-")[0].lower() == tool:
            return line[0]
    raise AssertionError("no menu line names " + tool)


def cases():
    for tool in sorted(os.listdir(TOOLS)):
        folder = os.path.join(TOOLS, tool)
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            keys = os.path.join(folder, name, "keys")
            if os.path.exists(keys) and not WATCHED & set(read(keys, "rb")):
                yield tool, name, os.path.join(folder, name)


class ToolCases(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    def test_every_case_shows_its_screen_and_prints_its_bytes(self):
        ran = 0
        for tool, name, folder in cases():
            with self.subTest(case=tool + "/" + name):
                letter = letter_of(tool)
                pieces = session(read(os.path.join(folder, "keys"), "rb"))
                # Up to the last key the page shows what the program shows
                # in process on the same keys.
                before = letter + "\n" + "".join(pieces[:-1])
                s = sessions.on_page(self.page, before)
                self.assertEqual(sessions.difference(s, sessions.native(NATIVE, before)), "")
                # The last key leaves the tool: the menu below the case's
                # screen, and the case's printer bytes.
                self.page.send(*[stroke for stroke, _ in sessions.tokens(pieces[-1])])
                s = self.page.wait_idle()
                shown = read(os.path.join(folder, "screen")).split("\n")[:-1] + menu_lines() + [PROMPT]
                self.assertEqual(s["text"].split("\n"),
                                 [line.ljust(page_driver.COLUMNS) for line in shown[-24:]] + [" " * page_driver.COLUMNS])
                self.assertEqual((s["row"], s["col"], s["state"]), (24, len(PROMPT) + 1, "running"))
                printer = os.path.join(folder, "printer")
                self.assertEqual(self.page.saved_printout(), read(printer, "rb") if os.path.exists(printer) else b"")
                ran += 1
        self.assertGreater(ran, 0)


if __name__ == "__main__":
    unittest.main()
