"""Bursts of typed-ahead keys, in the page and in the native program, side
by side in one run: a paste of 4,096 keys into the page in headless
Chromium, timed from the paste event until the program waits again, and
the same keys on the native program's standard input (stream mode), less
the time of a run without them (its start-up and end). Two bursts: whole
sessions of F, C and D at the menu (line ends as Enter), and 4,096 digits
into one entry of C (255 taken, the rest refused with a beep). The page's
screen after each burst is checked against the native program's.

--before=OTHER_PAGE_DIR times another build of the page in the same run,
alternated with this one (an older build, to see what a change gained).
--profile also prints where the page's time goes: the functions of most
self time in Chromium's sampling profiler (DevTools protocol).

Usage: /usr/bin/python3 bench/page_burst.py [PAGE_DIR] [NATIVE_DIR] [RUNS] [--before=DIR] [--profile]
       (build-web, build, 15)"""

import collections
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402
import sessions  # noqa: E402

KEYS = 4096
UNIT = "F\n0\n3000\nMC\n1.5\nxD\n2\n30\n0\nx"
# name: (typed first, key by key; the burst pasted then)
BURSTS = {
    "whole sessions at the menu": ("", (UNIT * (KEYS // len(UNIT) + 1))[:KEYS]),
    "4,096 digits into one entry (C)": ("C\n", "1" * KEYS),
}

# Dispatched and timed by the page itself, until the program waits again.
PASTE = """
const done = arguments[arguments.length - 1];
const s = document.getElementById('screen');
const d = new DataTransfer();
d.setData('text/plain', arguments[0]);
new MutationObserver((_, o) => {
  if (s.dataset.waiting === 'key' || s.dataset.state === 'ended') { o.disconnect(); done(performance.now() - t0); }
}).observe(s, {attributes: true, attributeFilter: ['data-waiting', 'data-state']});
const t0 = performance.now();
document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: d, bubbles: true}));
"""


def ready(page, first):
    page.open()
    for stroke, _ in sessions.tokens(first):
        page.send(stroke)
        page.wait_idle()


def page_ms(page, first, text):
    ready(page, first)
    ms = page.driver.execute_async_script(PASTE, text)
    return ms, page.wait_idle()


def native_ms(binary, first, text, runs):
    def run(data):
        t0 = time.perf_counter()
        subprocess.run([binary], input=data, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        return (time.perf_counter() - t0) * 1000
    keyed = [run((first + text).encode()) for _ in range(runs)]
    empty = [run(first.encode()) for _ in range(runs)]
    return statistics.median(keyed) - statistics.median(empty), statistics.median(empty)


def profile(browser, page, first, text, top=25):
    driver = browser.driver
    ready(page, first)
    driver.execute_cdp_cmd("Profiler.enable", {})
    driver.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 50})
    driver.execute_cdp_cmd("Profiler.start", {})
    driver.execute_async_script(PASTE, text)
    prof = driver.execute_cdp_cmd("Profiler.stop", {})["profile"]
    nodes = {n["id"]: n for n in prof["nodes"]}
    counts = collections.Counter(prof["samples"])
    total = sum(counts.values())
    self_time = collections.Counter()
    for node_id, n in counts.items():
        frame = nodes[node_id]["callFrame"]
        self_time[frame["functionName"] or "(%s)" % frame["url"].rsplit("/", 1)[-1]] += n
    print("where the page's time goes (share of %d samples):" % total)
    for name, n in self_time.most_common(top):
        print("  %5.1f%%  %s" % (100 * n / total, name))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    folder = args[0] if args else "build-web"
    native_dir = args[1] if len(args) > 1 else "build"
    runs = int(args[2]) if len(args) > 2 else 15
    before = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--before=")), None)
    servers = {"this build": page_driver.Server(folder)}
    if before:
        servers["before"] = page_driver.Server(before)
    browser = page_driver.Browser()
    try:
        for burst, (first, text) in BURSTS.items():
            native, startup = native_ms(os.path.join(native_dir, "orbworks"), first, text, runs)
            expected = sessions.native(os.path.join(native_dir, "tests", "orbworks_native_session"), first + text,
                                       typed_ahead=True)
            times = {name: [] for name in servers}
            for _ in range(runs):  # alternated, so that both see the same machine
                for name, server in servers.items():
                    ms, shown = page_ms(page_driver.Page(browser, server.url), first, text)
                    times[name].append(ms)
                    difference = sessions.difference(dict(shown, printed=expected["printed"]), expected)
                    if difference:
                        sys.exit("%s: the screen after the burst differs from the native program's:\n%s"
                                 % (name, difference))
            print("%s, %d keys pasted:" % (burst, KEYS))
            print("  native stream mode: median %.2f ms beyond a run without the burst (%.1f ms)" % (native, startup))
            for name, got in times.items():
                p = statistics.median(got)
                print("  page, %s: median %.1f ms (min %.1f, max %.1f) over %d runs (goal 50 ms); page / native %.0f"
                      % (name, p, min(got), max(got), runs, p / max(native, 0.01)))
            if before:
                print("  before / this build: %.1f" % (statistics.median(times["before"]) /
                                                     statistics.median(times["this build"])))
        if "--profile" in sys.argv:
            first, text = next(iter(BURSTS.values()))
            profile(browser, page_driver.Page(browser, servers["this build"].url), first, text)
    finally:
        browser.close()
        for server in servers.values():
            server.close()


if __name__ == "__main__":
    main()
