"""The page for a screen reader and the keyboard alone: the screen's lines
read aloud as a plain transcript, the grid hidden from assistive technology,
a way out of the screen and back, and axe-core's checks."""

import os
import unittest

from selenium.webdriver.common.keys import Keys

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe", "node_modules", "axe-core", "axe.min.js")
LEAVE = (Keys.CONTROL, Keys.ALT, "o")

READ_ALOUD = """return [...document.getElementById('read-aloud').children].map((line) => line.textContent);"""


class PageAccess(page_driver.FreshPageTestCase):
    page_dir = PAGE_DIR

    def read_aloud(self):
        return self.page.js(READ_ALOUD)

    def test_lines_are_read_aloud_as_they_end_and_prompts_as_the_program_waits(self):
        lines = self.read_aloud()
        self.assertEqual(lines[-1], "ENTER SELECTION: ")  # the prompt it waits at, nothing typed yet
        self.assertIn("     Prepared by KWTRIX, Vornhaven, QX", lines)
        self.type("F\n", "0\n")
        lines = self.read_aloud()
        # The selection's line, its prompt read before and the typed key with the line's end.
        self.assertIn("ENTER SELECTION: F", lines)
        self.assertEqual(lines[-2:], [" INPUT MA? 0", "ORBIT # USE NASA #--PROGRAM SUBTRACTS 2 ? "])
        self.type("3000\n")
        lines = self.read_aloud()
        self.assertIn("DAY #:  1229", "\n".join(lines))
        # A plain transcript: no blank lines, no trailing blanks, no line read twice in a row.
        self.assertTrue(all(line.strip() and line == line.rstrip() for line in lines[:-1]), lines)
        self.assertFalse([a for a, b in zip(lines, lines[1:]) if a == b and "DAY" in a])
        # The grid itself is hidden from assistive technology, its text kept for the contract.
        self.assertEqual(self.page.js("return document.getElementById('screen-rows').getAttribute('aria-hidden');"),
                         "true")
        self.assertEqual(self.page.js("return document.getElementById('read-aloud').getAttribute('role');"), "log")

    def test_a_flood_of_lines_keeps_only_the_last_ones_to_read(self):
        flood = ["C", "Enter"] + ["x", "Enter"] * 600  # each entry refused: four lines each
        self.page.js("""for (const key of arguments[0]) document.getElementById('screen').dispatchEvent(
                            new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));""", flood)
        self.page.wait_idle(timeout=60)
        lines = self.read_aloud()
        self.assertLessEqual(len(lines), 200)
        self.assertEqual(lines[-3:], ["Enter hours as decimal: x", "Redo from start", "Enter hours as decimal: "])

    def test_a_key_leaves_the_screen_for_the_controls_and_returns(self):
        help_id = self.page.js("return document.getElementById('screen').getAttribute('aria-describedby');")
        self.assertIn("Ctrl+Alt+O", self.page.js("return document.getElementById(arguments[0]).textContent;", help_id))
        before = self.page.state()
        self.page.send(LEAVE)
        self.assertEqual(self.page.js("return document.activeElement.id;"), "printer-status")
        # Tab and Enter are the page's now: they move among its controls and press them.
        self.page.send(Keys.TAB, Keys.TAB)
        self.assertNotEqual(self.page.js("return document.activeElement.id;"), "screen")
        self.assertEqual(self.page.state()["text"], before["text"])
        self.page.send(LEAVE)
        self.assertEqual(self.page.js("return document.activeElement.id;"), "screen")
        s = self.type("Q\n")
        self.assertEqual((s["state"], s["exit"]), ("ended", 0))

    def test_every_control_is_labelled_and_axe_finds_nothing_serious(self):
        self.assertTrue(os.path.exists(AXE), "axe-core is missing: run scripts/install-deps.sh")
        with open(AXE) as f:
            self.page.js(f.read())
        serious = """const done = arguments[arguments.length - 1];
            axe.run(document).then((r) => done(r.violations.filter((v) => ['serious', 'critical'].includes(v.impact))
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))));"""
        self.assertEqual(self.page.driver.execute_async_script(serious), [])
        self.type("F\n", "0\n", "3000\n", "P")
        self.assertEqual(self.page.driver.execute_async_script(serious), [])
        self.page.js("document.getElementById('printer-status').click();")  # the printout's panel open
        self.assertEqual(self.page.driver.execute_async_script(serious), [])
        # A phone held upright: the touch keys, the view control, the view that follows the cursor.
        self.page.emulate(390, 844, touch=True, ratio=3)
        try:
            self.page.js("document.getElementById('printer-status').click();")  # closed again
            self.assertEqual(self.page.driver.execute_async_script(serious), [])
        finally:
            self.page.emulate_none()
        unnamed = self.page.js("""return [...document.querySelectorAll('button, [tabindex]')]
            .filter((e) => !(e.getAttribute('aria-label') || e.getAttribute('aria-labelledby') || e.textContent.trim()))
            .map((e) => e.outerHTML);""")
        self.assertEqual(unnamed, [])


if __name__ == "__main__":
    unittest.main()
