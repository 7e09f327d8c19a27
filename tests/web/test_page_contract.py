"""The page's contract for tests and screen readers, its controls and its
end states, in headless Chromium with real key events."""

import os
import struct
import subprocess
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()

MENU_LAST = "ENTER SELECTION: "
# The menu's screen as the other tests read it.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens", "menu.txt")) as f:
    MENU = f.read().split("\n")[:-1]


class PageContract(page_driver.FreshPageTestCase):
    page_dir = PAGE_DIR

    def test_screen_is_25_rows_of_80_characters_with_the_cursor_after_the_prompt(self):
        s = self.page.state()
        rows = s["text"].split("\n")
        self.assertEqual(len(rows), 25)
        self.assertEqual({len(r) for r in rows}, {80})
        self.assertEqual(rows[:23], [line.ljust(80) for line in MENU])
        self.assertEqual(rows[23], MENU_LAST.ljust(80))
        self.assertEqual(rows[24], " " * 80)
        self.assertEqual((s["row"], s["col"], s["state"], s["exit"]), (24, len(MENU_LAST) + 1, "running", None))
        # The keyboard works without a click: the screen has the focus.
        self.assertEqual(self.page.js("return document.activeElement.id;"), "screen")

    def test_keys_the_program_uses_do_not_also_act_in_the_browser(self):
        # dispatchEvent gives false when the page has stopped the browser's action.
        acted = self.page.js("""return arguments[0].map(([key, code, ctrlKey, altKey]) =>
            document.getElementById('screen').dispatchEvent(new KeyboardEvent('keydown',
                {key, code, ctrlKey, altKey, bubbles: true, cancelable: true})));""",
            [["F1", "F1", False, False], ["F3", "F3", False, False], ["F5", "F5", False, False],
             ["f", "KeyF", True, False], ["l", "KeyL", True, False], ["r", "KeyR", True, False],
             ["d", "KeyD", False, True], ["Backspace", "Backspace", False, False], [" ", "Space", False, False],
             ["/", "Slash", False, False], ["Tab", "Tab", False, False], ["PageDown", "PageDown", False, False],
             ["+", "Equal", True, False], ["Tab", "Tab", True, False], ["Shift", "ShiftLeft", False, False]])
        self.assertEqual(acted, [False] * 12 + [True] * 3)

    def test_the_page_asks_for_nothing_beyond_its_own_files_and_nothing_once_loaded(self):
        fetched = "return performance.getEntriesByType('resource').map(e => e.name);"
        at_load = self.page.js(fetched)
        self.assertTrue(at_load)
        self.assertEqual({u.rsplit("/", 1)[0] + "/" for u in at_load}, {self.server.url})
        self.type("F\n", "100\n", "5000\n", "P", "M", "K\n", "x")
        self.page.saved_printout()
        self.assertEqual(self.page.js(fetched), at_load)

    def test_a_flood_of_keys_is_taken_in_order(self):
        flood = ["A"] + ["x"] * 20000 + ["Enter", "C", "Enter", "1", "Enter"]
        self.page.js("""for (const key of arguments[0]) document.getElementById('screen').dispatchEvent(
                            new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));""", flood)
        s = self.page.wait_idle(timeout=60)
        native = sessions.native(NATIVE, "A" + "x" * 20000 + "\nC\n1\n", typed_ahead=True)
        self.assertEqual(sessions.difference(dict(s, printed=b""), native), "")

    def test_printout_shows_and_saves_exactly_the_bytes_printed(self):
        self.type("F\n", "100\n", "5000\n", "P", "P")
        saved = self.page.saved_printout()
        self.assertEqual(saved, sessions.native(NATIVE, "F\n100\n5000\nPP")["printed"])
        self.assertIn(b"ORBIT #:  5000              MA:   100 \r\n", saved)
        self.assertEqual(saved.count(b"FORECST\r\n"), 2)
        shown = self.page.js("return document.getElementById('printout').textContent;")
        self.assertEqual(shown, saved.decode("ascii").replace("\r\n", "\n"))

    def test_q_ends_with_status_0_and_the_last_screen_stays(self):
        s = self.type("Q\n")
        self.assertEqual((s["state"], s["exit"]), ("ended", 0))
        self.assertIn("ENTER SELECTION: Q".ljust(80), s["text"].split("\n"))
        # The ended program takes no keys.
        self.page.send("A\n")
        self.assertEqual(self.page.state()["text"], s["text"])

    def test_a_fault_ends_with_status_1_after_its_key_wait(self):
        s = self.type("A\n", "1E38\n", "0\n", "0\n")
        self.assertEqual(s["state"], "running")
        self.assertIn("Hit any key to return to system", s["text"])
        s = self.type("x")
        self.assertEqual((s["state"], s["exit"]), ("ended", 1))
        self.assertIn("Overflow in line 20 of module ORBWORKS", s["text"])

    def test_the_real_ctrl_break_key_ends_with_status_130(self):
        s = self.type("C\n", "12", (Keys.CONTROL, Keys.PAUSE))
        self.assertIn("*Break*", s["text"])
        self.assertEqual(s["state"], "running")  # the report waits for its key
        s = self.type("x")
        self.assertEqual((s["state"], s["exit"]), ("ended", 130))

    def test_the_real_pause_key_halts_until_a_key_which_is_dropped(self):
        s = self.type(Keys.PAUSE, "A")
        self.assertEqual(s["text"].split("\n")[23], MENU_LAST.ljust(80))  # "A" ended the pause only
        s = self.type("C\n")
        self.assertIn("Enter hours as decimal:", s["text"])

    def test_restart_runs_again_with_fresh_values_and_keeps_the_printout(self):
        self.type((Keys.CONTROL, "l"), "C\n", "1.5\n", "x", "Q\n")  # printer echo on
        echoed = self.page.saved_printout()
        self.assertIn(b"Enter hours as decimal: 1.5\r\n", echoed)
        s = self.page.restart()
        self.assertEqual((s["state"], s["exit"]), ("running", None))
        self.assertEqual(s["text"].split("\n")[23], MENU_LAST.ljust(80))
        self.assertEqual(self.page.js("return document.activeElement.id;"), "screen")
        # Echo is off in the new run; the old printout is still there.
        self.type("C\n", "2.5\n")
        self.assertEqual(self.page.saved_printout(), echoed)
        self.page.driver.find_element(By.ID, "printer-status").click()  # the printout's panel
        self.page.driver.find_element(By.ID, "clear-printout").click()
        self.assertEqual(self.page.printout(), "")
        self.assertEqual(self.page.saved_printout(), b"")

    def test_ctrl_c_copies_a_selection_of_the_screen_rather_than_breaking(self):
        self.page.js("""const r = document.createRange();
                        r.selectNodeContents(document.getElementById('screen'));
                        getSelection().removeAllRanges(); getSelection().addRange(r);""")
        self.page.send((Keys.CONTROL, "c"))
        self.page.js("getSelection().removeAllRanges();")
        s = self.type("K\n")
        self.assertEqual(s["state"], "running")
        self.assertNotIn("*Break*", s["text"])

    def test_touch_keys_and_pasted_text_reach_the_program(self):
        self.type("C\n", "12")
        self.page.js("document.querySelector('#touch-keys [data-key=ArrowLeft]').click();")
        self.page.wait_idle()
        self.page.js("""const d = new DataTransfer(); d.setData('text/plain', '3\\r\\n');
                        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true}));""")
        s = self.page.wait_idle()
        self.assertEqual(s, self.page.state())
        native = sessions.native(NATIVE, "C\n12{Left}3\n")
        self.assertEqual(sessions.difference(dict(s, printed=b""), native), "")
        self.page.js("document.querySelector('#touch-keys [data-key=Pause][data-ctrl]').click();")
        self.assertIn("*Break*", self.page.wait_idle()["text"])
        s = self.type("x")
        self.assertEqual((s["state"], s["exit"]), ("ended", 130))

    def test_a_flood_of_pasted_text_is_cut_and_typed_in_order(self):
        self.type("C\n")
        flood = ("1234567890" * 10000)
        self.page.js("""const d = new DataTransfer(); d.setData('text/plain', arguments[0]);
                        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true}));""",
                     flood)
        s = self.page.wait_idle()
        native = sessions.native(NATIVE, "C\n" + flood[:4096])
        self.assertEqual(sessions.difference(dict(s, printed=b""), native), "")
        self.assertIn("1234567890" * 7, s["text"])

    def test_a_paste_of_20_mb_is_cut_to_4096_keys_and_read_no_further(self):
        self.type("C\n")
        # How many characters the page reads out of the text: a paste must
        # not spread the whole clipboard into characters to type its start.
        read = self.page.js("""const spread = String.prototype[Symbol.iterator];
            let read = 0;
            String.prototype[Symbol.iterator] = function* () { for (const c of spread.call(this)) { read++; yield c; } };
            try {
              const d = new DataTransfer(); d.setData('text/plain', '9876543210\\r\\n'.repeat(1750000));
              document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true}));
            } finally { String.prototype[Symbol.iterator] = spread; }
            return read;""")
        s = self.page.wait_idle(timeout=60)
        self.assertLessEqual(read, 2 * 4096)
        native = sessions.native(NATIVE, "C\n" + ("9876543210\n" * 400)[:4096])
        self.assertEqual(sessions.difference(dict(s, printed=b""), native), "")

    def test_a_tap_brings_the_on_screen_keyboard_whose_text_is_typed(self):
        self.type("D\n")
        driver = self.page.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        try:
            box = self.page.js("const r = document.getElementById('screen').getBoundingClientRect();"
                               "return [r.left + r.width / 2, r.top + r.height / 2];")
            for kind in ("touchStart", "touchEnd"):
                points = [{"x": box[0], "y": box[1]}] if kind == "touchStart" else []
                driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
            self.page.wait_for(lambda s: self.page.js("return document.activeElement.id;") == "touch-input",
                               "the on-screen keyboard's field in focus")
            # What an on-screen keyboard sends: text input, no key codes.
            driver.execute_cdp_cmd("Input.insertText", {"text": "4"})
            self.page.wait_idle()
            driver.execute_cdp_cmd("Input.insertText", {"text": "5"})
            s = self.page.wait_idle()
        finally:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.assertEqual(sessions.difference(dict(s, printed=b""), sessions.native(NATIVE, "D\n45")), "")

    def test_print_shows_the_printout_alone_in_a_monospace_font(self):
        self.type("F\n", "1\n", "1\n", "P")
        self.page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.page.js("""return ['console', 'controls', 'touch-keys', 'printout', 'save-printout']
                                      .map(id => getComputedStyle(document.getElementById(id)).display);""")
            font = self.page.js("return getComputedStyle(document.getElementById('printout')).fontFamily;")
        finally:
            self.page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(shown[:3], ["none"] * 3)
        self.assertEqual(shown[3:], ["block", "none"])
        self.assertIn("monospace", font)


def font_characters(path):
    """The code points that a TrueType font's Unicode cmap (format 4) maps."""
    with open(path, "rb") as f:
        data = f.read()
    tables = {data[12 + 16 * i:16 + 16 * i]: struct.unpack(">II", data[20 + 16 * i:28 + 16 * i])
              for i in range(struct.unpack(">H", data[4:6])[0])}
    cmap, _ = tables[b"cmap"]
    points = set()
    for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
        platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        sub = cmap + offset
        if (platform, encoding) not in ((3, 1), (0, 3)) or struct.unpack(">H", data[sub:sub + 2])[0] != 4:
            continue
        segments = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segments, data[sub + 14:sub + 14 + 2 * segments])
        starts = struct.unpack(">%dH" % segments, data[sub + 16 + 2 * segments:sub + 16 + 4 * segments])
        for start, end in zip(starts, ends):
            if start != 0xFFFF:
                points.update(range(start, end + 1))
    return points


class PageFont(unittest.TestCase):
    def test_the_font_has_every_glyph_the_screen_shows_and_its_licence_comes_with_it(self):
        listing = subprocess.run([NATIVE, "--code-page"], stdout=subprocess.PIPE, check=True, text=True).stdout
        self.assertEqual(len(listing.splitlines()), 256)
        glyphs = {int(line.split()[1]) for line in listing.splitlines()}
        missing = glyphs - font_characters(os.path.join(PAGE_DIR, "pc-font.ttf"))
        self.assertEqual(sorted(hex(g) for g in missing), [])
        with open(os.path.join(PAGE_DIR, "pc-font-licence.txt")) as f:
            self.assertIn("CC-BY-SA-4.0", f.read())


class PageInstructions(unittest.TestCase):
    def test_the_instructions_file_comes_with_the_page_and_the_page_links_it(self):
        source = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "ORBWORKS.TXT")
        with open(os.path.join(PAGE_DIR, "ORBWORKS.TXT"), "rb") as shipped, open(source, "rb") as original:
            self.assertEqual(shipped.read(), original.read())
        with open(os.path.join(PAGE_DIR, "index.html")) as f:
            self.assertIn('href="ORBWORKS.TXT"', f.read())


if __name__ == "__main__":
    unittest.main()
