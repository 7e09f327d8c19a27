"""Random sessions, page against native: menu choices, entries with editing
keys, key loops, the watched keys and the stops, each typed at the page in
headless Chromium and handed to the native program; screens (rows and
cursor), end states and printer bytes must agree. It finds what a fixed list
misses. ORBWORKS_WEB_SESSIONS sets how many (12), ORBWORKS_WEB_SEED the seed
(else a new one, printed, so that a failure can be run again)."""

import os
import random
import unittest

import page_driver
import sessions

PAGE_DIR, NATIVE = sessions.args()

NUMBERS = ["0", "1", "2", "7", "12", "14", "20", "30", "59", "100", "255", "256", "1000", "1234.5", "5000",
           "2.5", "-3", ".5", "4.258333", "2.0958", "1E38", "1E-30", "3E38", "12x", "1 2", "1,2", "", "+", "1D3"]
EDIT_KEYS = ["{Backspace}", "{Left}", "{Right}", "{Home}", "{End}", "{Del}", "{Ins}", "{Esc}", "{Tab}",
             "{CtrlLeft}", "{CtrlRight}", "{CtrlEnd}", "{CtrlE}", "{CtrlU}", "{CtrlR}", "{CtrlK}", "{CtrlB}",
             "{F1}", "{F12}", "{Up}", "{PgDn}", "{CtrlJ}", "{CtrlT}", "{AltX}", "{CtrlZ}"]
LOOP_KEYS = list("PpRrMmNnYyx ") + ["{Enter}", "{Esc}", "{F5}", "{AltP}"]
RARE = ["{Pause}", "{CtrlCaret}", "{CtrlL}", "{CtrlBreak}", "{CtrlG}", "{CtrlC}"]


def entry(rng):
    text = rng.choice(NUMBERS)
    if rng.random() < 0.3:
        at = rng.randrange(len(text) + 1)
        text = text[:at] + rng.choice(EDIT_KEYS) + text[at:]
    return text + "\n"


def session(rng, length):
    """Keys that mostly reach the tools' screens and loops."""
    out = []
    while sum(len(sessions.tokens(part)) for part in out) < length:
        r = rng.random()
        if r < 0.55:
            out.append(rng.choice("ABCDEFGHIJK") + "\n")
            out.extend(entry(rng) for _ in range(rng.randrange(1, 7)))
            out.extend(rng.choice(LOOP_KEYS) for _ in range(rng.randrange(0, 4)))
        elif r < 0.75:
            out.append(rng.choice(LOOP_KEYS))
        elif r < 0.9:
            out.append(entry(rng))
        elif r < 0.97:
            out.append(rng.choice(RARE))
        else:
            out.append(rng.choice(["Q\n", "q\n", "X\n"]))
    return "".join(out)


class RandomSessions(page_driver.PageTestCase):
    page_dir = PAGE_DIR

    def test_page_and_native_agree(self):
        seed = int(os.environ.get("ORBWORKS_WEB_SEED") or random.SystemRandom().randrange(1 << 32))
        count = int(os.environ.get("ORBWORKS_WEB_SESSIONS") or 12)
        print("random sessions: ORBWORKS_WEB_SEED=%d ORBWORKS_WEB_SESSIONS=%d" % (seed, count))
        rng = random.Random(seed)
        for n in range(count):
            keys = session(rng, rng.randrange(10, 60))
            with self.subTest(session=n, keys=keys):
                page_side = sessions.on_page(self.page, keys)
                native_side = sessions.native(NATIVE, keys)
                self.assertEqual(sessions.difference(page_side, native_side), "",
                                 "seed %d, session %d, keys %r" % (seed, n, keys))


if __name__ == "__main__":
    unittest.main()
