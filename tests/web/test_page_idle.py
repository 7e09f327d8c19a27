"""A waiting page runs no script: Chromium's own count of script time over
10 seconds at the menu and at a tool's key loop. The figures are printed
(goal: below 5 ms each); the bound that fails the test is a generous one,
for a machine shared with other work. Also a screenshot of the page, for
a person to look at (its path is printed)."""

import os
import time
import unittest

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()
WAIT_SECONDS = 10
FAILING_BOUND_MS = 250  # far above the goal: only a spinning page reaches it


class PageIdle(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.driver.execute_cdp_cmd("Performance.enable", {})

    def script_ms(self):
        metrics = self.browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return 1000 * next(m["value"] for m in metrics if m["name"] == "ScriptDuration")

    def idle_script_ms(self):
        self.page.wait_idle()
        before = self.script_ms()
        time.sleep(WAIT_SECONDS)
        spent = self.script_ms() - before
        self.assertTrue(self.page.state()["waiting"])
        return spent

    def test_waiting_runs_no_script(self):
        self.page.open()
        at_menu = self.idle_script_ms()
        for k in ("F\n", "100\n", "5000\n"):
            self.page.send(k)
            self.page.wait_idle()
        at_key_loop = self.idle_script_ms()
        print("script time in %d s of waiting: %.2f ms at the menu, %.2f ms at F's key loop (goal < 5 ms)"
              % (WAIT_SECONDS, at_menu, at_key_loop))
        self.assertLess(at_menu, FAILING_BOUND_MS)
        self.assertLess(at_key_loop, FAILING_BOUND_MS)

    def metric(self, name):
        metrics = self.browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return next(m["value"] for m in metrics if m["name"] == name)

    def test_the_cursor_blinks_without_restyling_and_nothing_runs_while_hidden(self):
        self.page.open()
        # An opacity animation alone, on a layer of its own: the compositor runs it.
        blink = self.page.js("""const c = document.getElementById('cursor');
            return {willChange: getComputedStyle(c).willChange, running: c.getAnimations().map((a) => a.playState),
                    animated: [...new Set(c.getAnimations().flatMap((a) => a.effect.getKeyframes())
                        .flatMap((k) => Object.keys(k).filter((p) => !['offset', 'easing', 'composite', 'computedOffset'].includes(p))))]};""")
        self.assertEqual(blink, {"willChange": "opacity", "running": ["running"], "animated": ["opacity"]})
        # Waiting restyles and lays out nothing (a blink that restyled would do so twice a second at least),
        # once the font has come and the layout that follows it is done.
        self.page.wait_for(lambda s: self.page.js("return document.fonts.status === 'loaded';"), "the font loaded")
        self.page.js("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));")
        before = self.metric("RecalcStyleCount"), self.metric("LayoutCount")
        time.sleep(3)
        after = self.metric("RecalcStyleCount"), self.metric("LayoutCount")
        self.assertLessEqual(after[0] - before[0], 2)
        self.assertLessEqual(after[1] - before[1], 1)
        # Another tab in front: the page is hidden and no animation of it runs.
        driver = self.browser.driver
        other = driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank"})["targetId"]
        try:
            self.page.wait_for(lambda s: self.page.js("return document.hidden;"), "the page hidden")
            running = self.page.js("return document.getAnimations().filter((a) => a.playState === 'running').length;")
        finally:
            driver.execute_cdp_cmd("Target.closeTarget", {"targetId": other})
        self.assertEqual(running, 0)
        self.page.wait_for(lambda s: not self.page.js("return document.hidden;"), "the page in front again")
        self.assertEqual(self.page.js("return document.getElementById('cursor').getAnimations().length;"), 1)

    def test_screenshot(self):
        self.page.open()
        for k in ("F\n", "100\n", "5000\n", "P", "M", "A\n", "1\n"):
            self.page.send(k)
            self.page.wait_idle()
        # The blinking cursor held on, and where it stands: on the cursor cell.
        cell = self.page.js("""const c = document.getElementById('cursor'); c.style.animation = 'none';
            const s = document.getElementById('screen').getBoundingClientRect(), r = c.getBoundingClientRect();
            return [(r.left - s.left) / (s.width / 80), (r.top - s.top) / (s.height / 25), r.width / (s.width / 80)];""")
        state = self.page.state()
        self.assertAlmostEqual(cell[0], state["col"] - 1, delta=0.05)
        self.assertAlmostEqual(cell[1], state["row"] - 1 + 0.8125, delta=0.05)
        self.assertAlmostEqual(cell[2], 1, delta=0.05)
        path = os.path.join(os.path.dirname(os.path.abspath(PAGE_DIR)), "page-screenshot.png")
        self.assertTrue(self.browser.driver.save_screenshot(path))
        print("screenshot:", path)


if __name__ == "__main__":
    unittest.main()
