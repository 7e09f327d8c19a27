"""The page in a real headless Chromium: a loopback server for the built
page, a browser driven through selenium, and the page's test contract
(#screen and its data attributes, #printout, #save-printout)."""

import json
import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import serve_page  # noqa: E402

ROWS, COLUMNS = 25, 80


class QuietHandler(serve_page.PageRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """The page's folder on 127.0.0.1 at a free port, served as make web-run
    serves it, until closed."""

    def __init__(self, folder):
        self.httpd = serve_page.serve(folder, 0, QuietHandler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium_options(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1000,900",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    return options


class Browser:
    """One headless Chromium with a fresh profile and a download folder."""

    def __init__(self, network_log=False):
        self.profile = tempfile.mkdtemp(prefix="orbworks-chromium-")
        self.downloads = tempfile.mkdtemp(prefix="orbworks-downloads-")
        options = chromium_options(self.profile)
        if network_log:
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(30)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})

    def requested(self):
        """The addresses asked for since the last call (network_log only)."""
        events = (json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance"))
        return [e["params"]["request"]["url"] for e in events if e["method"] == "Network.requestWillBeSent"]

    def offline(self, off=True):
        """No network for the tab (the DevTools protocol's emulation)."""
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": off, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
            shutil.rmtree(self.downloads, ignore_errors=True)


class Page:
    """The orbworks page in a browser tab."""

    def __init__(self, browser, url):
        self.browser = browser
        self.driver = browser.driver
        self.url = url

    def open(self, keep_printout=False):
        """The page loaded afresh; the printout kept in the browser's storage
        is forgotten first unless asked for."""
        if not keep_printout:
            self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                        {"origin": self.url.rstrip("/"), "storageTypes": "local_storage"})
        self.driver.get(self.url)
        self.wait_idle()
        return self

    def emulate(self, width, height, touch=False, ratio=1):
        """A device's exact metrics (CSS pixels, device pixels to one), a
        mobile browser's viewport and touch where it has touch."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def emulate_none(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js("""const s = document.getElementById('screen');
            return {text: s.textContent, row: +s.dataset.cursorRow, col: +s.dataset.cursorCol,
                    state: s.dataset.state, exit: s.dataset.exitStatus === undefined ? null : +s.dataset.exitStatus,
                    waiting: s.dataset.waiting === 'key'};""")

    def wait_for(self, predicate, what, timeout=20):
        deadline = time.monotonic() + timeout
        while True:
            s = self.state()
            if predicate(s):
                return s
            if time.monotonic() > deadline:
                raise AssertionError("the page did not reach %s; it shows:\n%s\nstate %s" %
                                     (what, s["text"], {k: v for k, v in s.items() if k != "text"}))
            time.sleep(0.02)

    def wait_idle(self, timeout=20):
        """Until the program waits for a key with none typed ahead, or has ended."""
        return self.wait_for(lambda s: s["waiting"] or s["state"] == "ended", "a key wait", timeout)

    def rows(self):
        return self.state()["text"].split("\n")

    def send(self, *keys):
        """Keys as selenium sends them: text, Keys.*, or (modifier, key) pairs."""
        chain = ActionChains(self.driver)
        for k in keys:
            if isinstance(k, tuple):
                *mods, key = k
                for m in mods:
                    chain.key_down(m)
                chain.send_keys(key)
                for m in reversed(mods):
                    chain.key_up(m)
            else:
                chain.send_keys(k)
        chain.perform()

    def printout(self):
        return self.driver.find_element(By.ID, "printout").text

    def saved_printout(self, timeout=10):
        """The bytes of LPT1.PRN as #save-printout downloads it."""
        target = os.path.join(self.browser.downloads, "LPT1.PRN")
        if os.path.exists(target):
            os.remove(target)
        self.js("document.getElementById('save-printout').disabled || document.getElementById('save-printout').click();"
                "return true;")
        if self.js("return document.getElementById('save-printout').disabled;"):
            return b""
        deadline = time.monotonic() + timeout
        while not os.path.exists(target) or any(n.endswith(".crdownload") for n in os.listdir(self.browser.downloads)):
            if time.monotonic() > deadline:
                raise AssertionError("LPT1.PRN was not downloaded")
            time.sleep(0.05)
        with open(target, "rb") as f:
            return f.read()

    def restart(self):
        self.driver.find_element(By.ID, "restart").click()
        return self.wait_idle()


class PageTestCase(unittest.TestCase):
    """Tests of one page (the folder page_dir) in one browser."""

    page_dir = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.page_dir)
        cls.browser = Browser()
        cls.page = Page(cls.browser, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def type(self, *keys):
        """Each key sent once the program has taken the one before; the state after the last."""
        for k in keys:
            self.page.send(k)
            self.page.wait_idle()
        return self.page.state()


class FreshPageTestCase(PageTestCase):
    """Each test on the page loaded afresh."""

    def setUp(self):
        self.page.open()
