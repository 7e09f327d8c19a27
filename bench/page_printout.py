"""The page's printout as it grows: the time of each printed block, from the
page's print call to the printout laid out again, for 3,000 blocks of F's
ticket (about 0.67 M characters), in headless Chromium at 1920x1080 where
the printout stands beside the screen. The first 100 blocks beside the last
100, of this build and, given its folder, of another build in the same run.

Usage: /usr/bin/python3 bench/page_printout.py [PAGE_DIR] [BLOCKS] [OTHER_PAGE_DIR]   (build-web, 3000)"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402

TICKET = ("                             FORECST\r\n\r\nORBIT #:  3000              MA:   0 \r\n\r\nPREDICTED:\r\n"
          "DAY #:  1229   21 HOURS      51 MINUTES        40 SECONDS \r\n\r\nACTUAL:\r\n"
          "         HOURS_______  MINUTES_______  SECONDS_____\r\n\r\n\r\n")

# Each block printed as the program's host prints it, then the layout that a
# frame would do, forced, so that it counts in the block's time.
GROW = """
const [ticket, blocks] = arguments;
const bytes = new Uint8Array([...ticket].map((c) => c.charCodeAt(0)));
const text = ticket.replace(/\\r/g, '');
const printout = document.getElementById('printout');
const times = [];
for (let i = 0; i < blocks; i += 1) {
  const t = performance.now();
  Page.print(bytes, text);
  void printout.scrollHeight, document.body.offsetHeight;
  times.push(performance.now() - t);
}
return times;
"""


def grow(browser, folder, blocks):
    server = page_driver.Server(folder)
    try:
        page = page_driver.Page(browser, server.url).open()
        return page.js(GROW, TICKET, blocks)
    finally:
        server.close()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    blocks = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    folders = [("this build", folder)] + ([("the other build", sys.argv[3])] if len(sys.argv) > 3 else [])
    browser = page_driver.Browser()
    browser.driver.set_script_timeout(600)
    try:
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
        print("%d blocks of %d bytes (ms a block, medians):" % (blocks, len(TICKET)))
        print("  %-16s %12s %12s %8s %10s" % ("", "first 100", "last 100", "ratio", "all, s"))
        for name, path in folders:
            times = grow(browser, path, blocks)
            first, last = statistics.median(times[:100]), statistics.median(times[-100:])
            print("  %-16s %12.3f %12.3f %8.2f %10.2f" % (name, first, last, last / first, sum(times) / 1000))
    finally:
        browser.close()


if __name__ == "__main__":
    main()
