"""The page without a network: the one-file page opened from a disk, the
served page kept by its service worker, its manifest and icons; in headless
Chromium with the network switched off."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()
F_SESSION = "F\n0\n3000\n"
WORKER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "page_worker.py")
WORKER_TEMPLATE = os.path.join(os.path.dirname(WORKER_SCRIPT), "service_worker.js")


def type_session(page, session):
    for stroke, _ in sessions.tokens(session):
        page.wait_idle()
        page.send(stroke)
    return page.wait_idle()


class OneFile(unittest.TestCase):
    def test_the_one_file_page_alone_runs_from_a_disk_with_no_network_and_fetches_nothing(self):
        folder = tempfile.mkdtemp(prefix="orbworks-one-file-")
        browser = page_driver.Browser(network_log=True)
        try:
            shutil.copy(os.path.join(PAGE_DIR, "orbworks.html"), folder)
            url = "file://" + os.path.join(folder, "orbworks.html")
            browser.offline()
            browser.requested()  # what the browser itself asked for at its start
            page = page_driver.Page(browser, url).open()
            s = type_session(page, F_SESSION)
            self.assertIn("DAY #:  1229", s["text"])
            self.assertEqual(sessions.difference(dict(s, printed=b""), sessions.native(NATIVE, F_SESSION)), "")
            fetched = [u for u in browser.requested() if u != url]
            self.assertTrue(fetched, "the font and the like come as data: addresses")
            self.assertEqual([u[:40] for u in fetched if not u.startswith(("data:", "blob:"))], [])
        finally:
            browser.close()
            shutil.rmtree(folder, ignore_errors=True)

    def test_the_one_file_page_is_within_its_size(self):
        self.assertLessEqual(os.path.getsize(os.path.join(PAGE_DIR, "orbworks.html")), 700 * 1024)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", path
    return struct.unpack(">II", head[16:24])


class Served(unittest.TestCase):
    """A copy of the page's folder, served as make web-run serves it."""

    def setUp(self):
        self.folder = os.path.join(tempfile.mkdtemp(prefix="orbworks-served-"), "page")
        shutil.copytree(PAGE_DIR, self.folder)
        self.server = page_driver.Server(self.folder)
        self.browser = page_driver.Browser()
        self.page = page_driver.Page(self.browser, self.server.url)

    def tearDown(self):
        self.browser.close()
        self.server.close()
        shutil.rmtree(os.path.dirname(self.folder), ignore_errors=True)

    def controlled(self, timeout=30):
        """Until the service worker has kept the files and serves the page."""
        deadline = time.monotonic() + timeout
        while not self.page.js("return Boolean(navigator.serviceWorker.controller);"):
            if time.monotonic() > deadline:
                raise AssertionError("no service worker took the page")
            time.sleep(0.05)

    def test_the_page_reloads_and_runs_with_the_network_off(self):
        self.page.open()
        self.controlled()
        self.server.close()
        self.browser.offline()
        self.page.open()
        s = self.page.state()
        self.assertEqual(s["text"].split("\n")[23], "ENTER SELECTION: ".ljust(80))
        s = type_session(self.page, F_SESSION)
        self.assertIn("DAY #:  1229", s["text"])

    def test_a_new_build_served_is_taken(self):
        self.page.open()
        self.controlled()
        kept = self.page.js("return caches.keys();")
        index = os.path.join(self.folder, "index.html")
        with open(index, encoding="utf-8") as f:
            html = f.read()
        with open(index, "w", encoding="utf-8") as f:
            f.write(html.replace("<title>orbworks</title>", "<title>orbworks, built again</title>"))
        subprocess.run([sys.executable, WORKER_SCRIPT, WORKER_TEMPLATE, self.folder], check=True)
        self.page.open()
        deadline = time.monotonic() + 30
        while self.page.driver.title != "orbworks, built again":
            if time.monotonic() > deadline:
                raise AssertionError("the new build was not taken; the page is still %r" % self.page.driver.title)
            time.sleep(0.1)
        self.page.wait_idle()
        now = self.page.js("return caches.keys();")
        self.assertEqual(len(now), 1)
        self.assertNotEqual(now, kept)

    def test_the_manifest_is_valid_and_its_icons_are_there_at_their_sizes(self):
        self.page.open()
        found = self.page.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(found["errors"], [])
        manifest = json.loads(found["data"])
        self.assertEqual(manifest["display"], "standalone")
        self.assertTrue(manifest["name"] and manifest["short_name"] and manifest["start_url"])
        sizes = {}
        for icon in manifest["icons"]:
            with urllib.request.urlopen(self.server.url + icon["src"]) as answer:
                self.assertEqual(answer.headers["Content-Type"], "image/png")
            width, height = png_size(os.path.join(self.folder, icon["src"]))
            self.assertEqual(icon["sizes"], "%dx%d" % (width, height))
            sizes[width] = height
        self.assertEqual(sizes, {192: 192, 512: 512})
        # What the service worker keeps is the whole served page.
        self.controlled()
        found = self.page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(found["installabilityErrors"], [])
        kept = self.page.js("return caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                            ".then(r => r.map(q => new URL(q.url).pathname));")
        served = {"/" + n for n in os.listdir(self.folder)} - {"/service-worker.js", "/orbworks.html"}
        self.assertEqual(set(kept), served | {"/"})


if __name__ == "__main__":
    unittest.main()
