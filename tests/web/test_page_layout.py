"""The page at the sizes of real devices (exact device metrics, touch where
the device has it): nothing scrolls sideways, the status line and LPT1's
status are in view, the touch keys too on touch devices, the whole screen
from a width of 768 on, legible cells that follow the cursor on a phone
held upright, and the printout beside the screen where the width allows."""

import unittest

from selenium.webdriver.common.by import By

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()

# Name, CSS width and height, touch, device pixel ratio. A browser zoom of
# 200% halves the CSS viewport and doubles the pixels of a CSS pixel.
SIZES = [
    ("laptop 1366x768", 1366, 768, False, 1),
    ("laptop 1280x720", 1280, 720, False, 1),
    ("desktop 1920x1080", 1920, 1080, False, 1),
    ("tablet 1024x768", 1024, 768, True, 2),
    ("tablet 768x1024", 768, 1024, True, 2),
    ("phone 844x390", 844, 390, True, 3),
    ("phone 390x844", 390, 844, True, 3),
    ("1280x720 at 200% zoom", 640, 360, False, 2),
]
UPRIGHT_PHONE = SIZES[6]
LEGIBLE_CELL_PX = 14

# Boxes in CSS pixels, and whether a box is in the visual viewport and on
# top there (not under a panel, the touch keys or the edge).
GEOMETRY = """
const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
const vw = visualViewport.width, vh = visualViewport.height;
const inView = (b) => b.right > b.left && b.bottom > b.top && b.left >= -0.5 && b.top >= -0.5
                      && b.right <= vw + 0.5 && b.bottom <= vh + 0.5;
const onTop = (e, b) => [[b.left + 1, b.top + 1], [b.right - 1, b.top + 1], [b.left + 1, b.bottom - 1],
                         [b.right - 1, b.bottom - 1], [(b.left + b.right) / 2, (b.top + b.bottom) / 2]]
                        .every(([x, y]) => e.contains(document.elementFromPoint(x, y)));
const seen = (id) => { const e = document.getElementById(id), b = box(e); return {box: b, inView: inView(b) && onTop(e, b)}; };
const screen = document.getElementById('screen'), s = box(screen);
const cellWidth = (s.right - s.left) / 80, cellHeight = (s.bottom - s.top) / 25;
const col = +screen.dataset.cursorCol, row = +screen.dataset.cursorRow;
const cell = {left: s.left + (col - 1) * cellWidth, top: s.top + (row - 1) * cellHeight};
cell.right = cell.left + cellWidth; cell.bottom = cell.top + cellHeight;
const html = document.documentElement;
return {
  sideways: Math.max(html.scrollWidth, document.body.scrollWidth) - html.clientWidth,
  screen: seen('screen'), printerStatus: seen('printer-status'), status: seen('status'),
  touchKeys: seen('touch-keys'), printer: seen('printer'),
  smallestTouchKey: Math.min(...[...document.querySelectorAll('#touch-keys button')].map(
      (b) => Math.min(b.getBoundingClientRect().width, b.getBoundingClientRect().height))),
  cellWidth, cellHeight, cursorCell: {box: cell, inView: inView(cell) && onTop(screen, cell)},
};
"""


class PageLayout(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    def emulate(self, size):
        _, width, height, touch, ratio = size
        self.page.emulate(width, height, touch, ratio)

    def tearDown(self):
        self.page.emulate_none()
        self.page.js("localStorage.clear();")

    def geometry(self):
        return self.page.js(GEOMETRY)

    def test_every_size_shows_what_its_user_needs(self):
        for size in SIZES:
            name, width, _, touch, _ = size
            with self.subTest(name):
                self.emulate(size)
                self.page.open()
                self.type("F\n", "0\n", "3000\n")
                before = self.page.js("return document.getElementById('printer-status').textContent;")
                self.type("P")
                g = self.geometry()
                self.assertLessEqual(g["sideways"], 0)
                self.assertTrue(g["status"]["inView"], g["status"])
                self.assertTrue(g["printerStatus"]["inView"], g["printerStatus"])
                self.assertNotEqual(self.page.js("return document.getElementById('printer-status').textContent;"),
                                    before)
                # The cells keep the PC's shape (8 by 16) at every size.
                self.assertAlmostEqual(g["cellWidth"] / g["cellHeight"], 0.5, delta=0.01)
                if touch:
                    self.assertTrue(g["touchKeys"]["inView"], g["touchKeys"])
                    self.assertGreaterEqual(g["smallestTouchKey"], 44)
                if width >= 768:
                    self.assertTrue(g["screen"]["inView"], g["screen"])
                if size is UPRIGHT_PHONE:
                    self.assertGreaterEqual(g["cellHeight"], LEGIBLE_CELL_PX - 0.01)
                    self.assertTrue(g["cursorCell"]["inView"], g["cursorCell"])
                if width >= 1920:
                    self.assertTrue(g["printer"]["inView"], g["printer"])
                    self.assertGreaterEqual(g["printer"]["box"]["left"], g["screen"]["box"]["right"] - 0.5)
                    self.assertIn("FORECST", self.page.js("return document.getElementById('printout').innerText;"))

    def test_an_upright_phone_follows_the_cursor_and_switches_to_the_whole_screen_and_back(self):
        self.emulate(UPRIGHT_PHONE)
        self.page.open()
        # An entry that runs past the columns in sight, and one at the start of a line.
        self.type("C\n", "1" * 40)
        g = self.geometry()
        self.assertGreater(self.page.js("return document.getElementById('console').scrollLeft;"), 0)
        self.assertTrue(g["cursorCell"]["inView"], g["cursorCell"])
        self.type("\n")
        self.assertTrue(self.geometry()["cursorCell"]["inView"])

        def toggle():  # a real click, which would give the control the focus
            self.page.driver.find_element(By.ID, "view-toggle").click()
            return self.page.js("return document.getElementById('view-toggle').getAttribute('aria-pressed');")

        self.assertEqual(toggle(), "true")
        g = self.geometry()
        self.assertTrue(g["screen"]["inView"], g["screen"])
        self.assertLessEqual(g["sideways"], 0)
        self.assertEqual(toggle(), "false")
        g = self.geometry()
        self.assertGreaterEqual(g["cellHeight"], LEGIBLE_CELL_PX - 0.01)
        self.assertTrue(g["cursorCell"]["inView"], g["cursorCell"])
        # The screen keeps the keyboard through the switches.
        self.assertEqual(self.page.js("return document.activeElement.id;"), "screen")

    def test_the_touch_keys_stay_above_an_on_screen_keyboard(self):
        self.emulate(UPRIGHT_PHONE)
        self.page.open()
        self.type("C\n")
        # What a browser does as its on-screen keyboard opens: the visual
        # viewport shrinks to the part above the keyboard, and says so.
        above = 420
        self.page.js("""Object.defineProperty(visualViewport, 'height', {get: () => arguments[0], configurable: true});
                        visualViewport.dispatchEvent(new Event('resize'));""", above)
        g = self.page.js("""return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
            const keys = document.getElementById('touch-keys').getBoundingClientRect();
            const s = document.getElementById('screen'), r = s.getBoundingClientRect();
            const top = r.top + (s.dataset.cursorRow - 1) * r.height / 25;
            done({keysTop: keys.top, keysBottom: keys.bottom, cursorTop: top, cursorBottom: top + r.height / 25,
                  view: document.getElementById('console').getBoundingClientRect().bottom});
        })));""")
        self.assertLessEqual(g["keysBottom"], above + 0.5)
        self.assertGreater(g["keysTop"], 0)
        # The cursor's line is still in sight, between the status line and the keys.
        self.assertLessEqual(g["cursorBottom"], g["view"] + 0.5)
        self.assertGreaterEqual(g["cursorTop"], 0)

    def test_where_the_printout_is_not_beside_the_screen_printer_status_opens_it_and_esc_closes_it(self):
        self.emulate(SIZES[0])
        self.page.open()
        self.type("F\n", "0\n", "3000\n", "P")
        self.assertFalse(self.geometry()["printer"]["inView"])
        self.page.js("document.getElementById('printer-status').click();")
        g = self.geometry()
        self.assertTrue(g["printer"]["inView"], g["printer"])
        self.assertEqual(self.page.js("return document.getElementById('printer-status').getAttribute('aria-expanded');"),
                         "true")
        self.assertIn("FORECST", self.page.js("return document.getElementById('printout').innerText;"))
        self.page.send(page_driver.Keys.ESCAPE)
        self.assertFalse(self.geometry()["printer"]["inView"])
        # Esc closed the panel only: the program did not get it, and has the keyboard again.
        self.assertEqual(self.page.js("return document.activeElement.id;"), "screen")
        self.type("M", "Q\n")
        self.assertEqual(self.page.state()["exit"], 0)


if __name__ == "__main__":
    unittest.main()
