"""LPT1 in the page: its status the moment something prints, sheets and form
feeds in the view, the printout kept in the browser's storage across a
reload until it is cleared, and appending that leaves earlier nodes alone."""

import unittest

from selenium.webdriver.common.by import By

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()

STATUS = "return document.getElementById('printer-status').textContent;"
SHEETS = "return [...document.querySelectorAll('#printout .sheet')].map((s) => s.textContent);"
# Bytes handed to the page as the program's host hands them: the bytes and their text.
PRINT = """Page.print(new Uint8Array(arguments[0]), arguments[1]);"""


class PagePrintout(page_driver.FreshPageTestCase):
    page_dir = PAGE_DIR

    def print_bytes(self, data):
        text = data.replace(b"\r", b"").decode("ascii")
        self.page.js(PRINT, list(data), text)

    def test_status_counts_sheets_and_lines_and_a_form_feed_starts_a_sheet(self):
        self.assertEqual(self.page.js(STATUS), "LPT1: nothing printed")
        self.type("F\n", "0\n", "3000\n", "P")
        self.assertEqual(self.page.js(STATUS), "LPT1: 1 sheet, 11 lines")
        self.print_bytes(b"END\r\n\x0cNEXT\r\n")
        self.assertEqual(self.page.js(STATUS), "LPT1: 2 sheets, 13 lines")
        self.assertEqual(self.page.js(SHEETS)[1], "NEXT\n")
        # 66 lines to a sheet of continuous paper: the 67th starts the next.
        self.print_bytes(b"L\r\n" * 70)
        sheets = self.page.js(SHEETS)
        self.assertEqual([s.count("\n") for s in sheets], [12, 66, 5])
        self.assertEqual(self.page.js(STATUS), "LPT1: 3 sheets, 83 lines")
        # The view's text is the printout's, form feed aside; the saved bytes are exact.
        saved = self.page.saved_printout()
        self.assertEqual("".join(sheets), saved.replace(b"\r", b"").replace(b"\x0c", b"").decode("ascii"))
        self.assertTrue(saved.endswith(b"END\r\n\x0cNEXT\r\n" + b"L\r\n" * 70))

    def test_an_unfinished_line_is_finished_in_its_own_node(self):
        self.print_bytes(b"AB")
        self.print_bytes(b"C\r\nD")
        self.assertEqual(self.page.js(SHEETS), ["ABC\nD"])
        self.assertEqual(self.page.js(STATUS), "LPT1: 1 sheet, 1 line")

    def test_the_printout_survives_a_reload_until_it_is_cleared(self):
        self.type("F\n", "0\n", "3000\n", "P", "P")
        saved = self.page.saved_printout()
        shown = self.page.js("return document.getElementById('printout').textContent;")
        status = self.page.js(STATUS)
        self.page.open(keep_printout=True)
        self.assertEqual(self.page.js("return document.getElementById('printout').textContent;"), shown)
        self.assertEqual(self.page.js(STATUS), status)
        self.assertEqual(self.page.saved_printout(), saved)
        self.assertEqual(self.page.js("return document.getElementById('printout-kept').textContent;"),
                         "Kept in this browser until you clear it.")
        # Printing after the reload goes on from there.
        self.type("F\n", "0\n", "3000\n", "P")
        self.assertEqual(self.page.saved_printout(), saved + saved[:len(saved) // 2])
        self.page.driver.find_element(By.ID, "printer-status").click()
        self.page.driver.find_element(By.ID, "clear-printout").click()
        self.page.open(keep_printout=True)
        self.assertEqual(self.page.js(STATUS), "LPT1: nothing printed")
        self.assertEqual(self.page.saved_printout(), b"")

    def test_storage_that_holds_no_printout_of_the_page_is_forgotten(self):
        for planted in ({"pieces": "999999999"}, {"pieces": "1", "0": "{not json"}, {"pieces": "1", "0": "[1, 2]"},
                        {"pieces": "-1"}, {"pieces": "1", "0": '["<b>x</b>", "<img src=x onerror=alert(1)>"]'}):
            with self.subTest(planted):
                self.page.js("localStorage.clear(); for (const [k, v] of Object.entries(arguments[0]))"
                             " localStorage.setItem('orbworks.lpt1.' + k, v);", planted)
                self.page.open(keep_printout=True)
                html = self.page.js("return document.getElementById('printout').innerHTML;")
                self.assertNotIn("<img", html)
                if "onerror" not in planted.get("0", ""):
                    self.assertEqual(self.page.js(STATUS), "LPT1: nothing printed")
                    self.assertEqual(self.page.js("return Object.keys(localStorage);"), [])
                # The page runs and prints on.
                self.type("F\n", "0\n", "3000\n", "P")
                self.assertIn("FORECST", self.page.js("return document.getElementById('printout').textContent;"))

    def test_a_printout_too_large_to_keep_says_so_and_leaves_no_part_behind(self):
        self.type("F\n", "0\n", "3000\n", "P")
        # More than a browser keeps for one page (5 M characters in Chromium).
        self.print_bytes(b"X" * 79 + b"\r\n" * 1 + (b"Y" * 78 + b"\r\n") * 70000)
        self.assertIn("Too large to keep", self.page.js("return document.getElementById('printout-kept').textContent;"))
        self.assertEqual(self.page.js("return Object.keys(localStorage).filter((k) => k.startsWith('orbworks.lpt1'));"),
                         [])
        self.assertIn("sheets", self.page.js(STATUS))

    def test_appending_leaves_the_earlier_printout_untouched(self):
        self.type("F\n", "0\n", "3000\n", "P")
        self.page.js("""window.firstBlock = document.querySelector('#printout .sheet > div');
            window.firstText = firstBlock.textContent;
            window.changes = [];
            new MutationObserver((records) => { for (const r of records) changes.push(
                {type: r.type, removed: r.removedNodes.length, target: r.target.className || r.target.id}); })
              .observe(document.getElementById('printout'), {subtree: true, childList: true, characterData: true});""")
        for _ in range(12):
            self.type("P")
        changes = self.page.js("return changes;")
        self.assertTrue(changes)
        # Only additions: blocks to sheets, sheets to the printout.
        self.assertEqual([c for c in changes if c["type"] != "childList" or c["removed"]
                          or c["target"] not in ("sheet", "printout")], [])
        self.assertTrue(self.page.js("return firstBlock.isConnected && firstBlock.textContent === firstText;"))
        self.assertEqual(self.page.js("return getComputedStyle(firstBlock).contentVisibility;"), "auto")


if __name__ == "__main__":
    unittest.main()
