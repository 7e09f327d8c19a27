"""The browser edition's size and speed, side by side in one run:

- the size of every file of the built page, alone and gzipped (gzip -9);
- the time from the start of loading to the menu, waiting for a key, in
  headless Chromium on loopback, against a static page of the same size
  (the same number of bytes, in files of the same sizes) until all its
  files have come;
- the main thread's task time and the script time of 5 seconds of waiting
  (Chromium's own counts, Performance.getMetrics: TaskDuration,
  ScriptDuration) at the menu, at a tool's key loop, and at the menu with
  another tab in front (the page hidden), beside the static page's.

Usage: /usr/bin/python3 bench/page_load.py [PAGE_DIR] [RUNS] [OTHER_PAGE_DIR]
(build-web, 15; an earlier build's folder, to measure its waiting beside)"""

import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402

# Recorded by the browser itself, from the start of the navigation.
FIRST_WAIT = """
new MutationObserver((_, observer) => {
  const s = document.getElementById('screen');
  if (s && s.dataset.waiting === 'key') { window.firstWaitMs = performance.now(); observer.disconnect(); }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-waiting']});
"""


def page_files(folder):
    # orbworks.html is the whole page again, in one file for use from a disk.
    return sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)) and n != "orbworks.html")


def sizes(folder):
    rows = []
    for name in page_files(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def static_twin(folder, rows):
    """A page that only shows text, with files of the same sizes (random
    bytes, so that they are as big on the wire too)."""
    twin = tempfile.mkdtemp(prefix="orbworks-static-")
    names = []
    for name, size, _ in rows:
        if name == "index.html":
            continue
        with open(os.path.join(twin, name + ".bin"), "wb") as f:
            f.write(os.urandom(size))
        names.append(name + ".bin")
    # Done when every file has come, as the page is done at its menu.
    html = ("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body><pre>ENTER SELECTION: </pre>"
            "<script>Promise.all(%r.map(n => fetch(n).then(r => r.arrayBuffer())))"
            ".then(() => { window.firstWaitMs = performance.now(); });</script>" % names)
    index_size = dict((n, s) for n, s, _ in rows)["index.html"]
    html += "<!--%s-->" % ("x" * max(0, index_size - len(html) - 30)) + "</body></html>"
    with open(os.path.join(twin, "index.html"), "w") as f:
        f.write(html)
    return twin


def load_ms(browser, url):
    browser.driver.get("about:blank")
    browser.driver.get(url)
    deadline = time.monotonic() + 30
    while browser.driver.execute_script("return window.firstWaitMs === undefined;"):
        if time.monotonic() > deadline:
            raise RuntimeError("the page did not finish loading")
        time.sleep(0.01)
    return browser.driver.execute_script("return window.firstWaitMs;")


IDLE_SECONDS = 5


def waiting_ms(browser):
    """Task and script time, in ms, of IDLE_SECONDS of the current tab's waiting."""
    def metrics():
        got = browser.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        values = {m["name"]: m["value"] for m in got}
        return 1000 * values["TaskDuration"], 1000 * values["ScriptDuration"]

    before = metrics()
    time.sleep(IDLE_SECONDS)
    after = metrics()
    return after[0] - before[0], after[1] - before[1]


def idle_ms(browser, page, keys, hidden=False):
    page.open()
    for k in keys:
        page.send(k)
        page.wait_idle()
    time.sleep(1)  # the first frames and the font settle
    if not hidden:
        return waiting_ms(browser)
    other = browser.driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank"})["targetId"]
    try:
        time.sleep(1)  # the change to hidden itself is not waiting
        return waiting_ms(browser)
    finally:
        browser.driver.execute_cdp_cmd("Target.closeTarget", {"targetId": other})


def static_idle_ms(browser, url):
    browser.driver.get(url)
    time.sleep(1)
    return waiting_ms(browser)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    rows = sizes(folder)
    print("%-22s %10s %10s" % ("file", "bytes", "gzipped"))
    for name, size, packed in rows:
        print("%-22s %10d %10d" % (name, size, packed))
    total, packed = sum(r[1] for r in rows), sum(r[2] for r in rows)
    print("%-22s %10d %10d  (%.1f KB gzipped; goal 250 KB, at most 400 KB)" % ("all", total, packed, packed / 1024))

    twin = static_twin(folder, rows)
    page_server, twin_server = page_driver.Server(folder), page_driver.Server(twin)
    browser = page_driver.Browser()
    other_server = None
    try:
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_WAIT})
        browser.driver.execute_cdp_cmd("Network.enable", {})
        browser.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        menu, static = [], []
        for _ in range(runs):  # alternated, so that both see the same machine
            menu.append(load_ms(browser, page_server.url))
            static.append(load_ms(browser, twin_server.url))
        m, s = statistics.median(menu), statistics.median(static)
        print("load to the menu: median %.1f ms (min %.1f) over %d loads, no cache" % (m, min(menu), runs))
        print("static page of the same size, all its files fetched: median %.1f ms (min %.1f)" % (s, min(static)))
        print("ratio: %.2f" % (m / s))

        browser.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
        browser.driver.execute_cdp_cmd("Performance.enable", {})
        pages = [("this build", page_server)]
        if len(sys.argv) > 3:
            other_server = page_driver.Server(sys.argv[3])
            pages.append(("the other build", other_server))
        print("waiting %d s (main thread's task time / script time, ms; goal <= 25 / 5 at the menu):" % IDLE_SECONDS)
        task, script = static_idle_ms(browser, twin_server.url)
        print("  %-38s %8.2f %8.2f" % ("static page", task, script))
        for name, server in pages:
            page = page_driver.Page(browser, server.url)
            for where, keys, hidden in (("at the menu", [], False), ("at F's key loop", ["F\n", "100\n", "5000\n"], False),
                                        ("at the menu, hidden", [], True)):
                task, script = idle_ms(browser, page, keys, hidden)
                print("  %-38s %8.2f %8.2f" % (name + ", " + where, task, script))
    finally:
        browser.close()
        page_server.close()
        twin_server.close()
        if other_server:
            other_server.close()


if __name__ == "__main__":
    main()
