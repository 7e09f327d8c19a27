"""Hostile ways of running the program on a terminal; each case prints
FAIL lines. Usage: python3 pty_cases.py BINARY [CASE...]"""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import termios
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
from pty_session import Session  # noqa: E402

BINARY = os.path.realpath(sys.argv[1])
WORK = tempfile.mkdtemp()
PRINTER = {"ORBWORKS_PRINTER": os.path.join(WORK, "lpt1.prn")}
failures = []
BEL = b"\x07"


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def started(env=None, **kw):
    s = Session(BINARY, env={**PRINTER, **(env or {})}, cwd=WORK, **kw)
    if not s.wait_for("ENTER SELECTION:"):
        s.close()
        raise RuntimeError("the menu never came")
    return s


def resize_storm(s, count):
    # Each SIGWINCH draws the whole screen again.
    for _ in range(count):
        os.kill(s.pid, signal.SIGWINCH)
        time.sleep(0.005)


def pause_waits_in_the_kernel():
    # A Pause that comes in the same read as keys not yet used: the pause
    # must wait for a new key without spinning, at the menu, in an entry and
    # at F's key loop.
    cases = [("menu", b"", b"C\r\x1e"), ("entry", b"C\r", b"1\x1e"), ("key loop", b"F\r0\r3000\r", b"P\x1e")]
    for name, before, burst in cases:
        s = started()
        try:
            if before:
                s.send(before)
                s.read_for(0.5)
            s.send_in_one_burst(burst)
            s.read_for(0.3)
            ticks = s.cpu_ticks()
            s.read_for(2.0)
            used = s.cpu_ticks() - ticks
            check(f"pause after keys ({name})", used < 30, f"{used} CPU ticks in 2 s while paused")
            os.kill(s.pid, signal.SIGTERM)
            check(f"pause after keys ({name}): SIGTERM", s.end_status() == 143)
            check(f"pause after keys ({name}): modes", s.modes_restored())
        finally:
            s.close()


def sigterm_while_output_is_held():
    # Nothing reads the terminal: the program is blocked writing. SIGTERM and
    # SIGQUIT still end it at once, with the modes back.
    for sig, status in ((signal.SIGTERM, 143), (signal.SIGQUIT, 131)):
        s = started()
        try:
            resize_storm(s, 150)  # some 300 KB of redraws, far more than the terminal holds
            time.sleep(0.3)
            os.kill(s.pid, sig)
            got = s.end_status(timeout=3, keep_reading=False)
            check(f"{sig.name} with the output held", got == status, f"status {got} within 3 s")
            check(f"{sig.name} with the output held: modes", got is None or s.modes_restored())
        finally:
            s.close()


def open_string_frees_the_keyboard_after_a_pause():
    # Alt+P typed ahead with more keys opens a terminal string (ESC P K CR
    # in one read). After a pause the keys are keys again, and Ctrl+G is
    # Break.
    s = started()
    try:
        s.send_in_one_burst(b"\x1bPK\r")
        s.read_for(0.3)
        s.send(b"C\r")
        check("open string: keys after a pause", s.wait_for("Enter hours as decimal:"), repr(bytes(s.output[-200:])))
        s.send_in_one_burst(b"\x1bP1\r")
        s.read_for(0.3)
        s.send(b"\x07")
        check("open string: Ctrl+G after a pause is Break", s.wait_for("*Break*"), repr(bytes(s.output[-200:])))
        got = s.answer_key_wait()
        check("open string: status", got == 130, f"status {got}")
        check("open string: modes", s.modes_restored())
    finally:
        s.close()


def sequences_dropped_whole_in_an_entry():
    # Each piece comes in a read of its own, after a pause: an ST whose
    # backslash comes late, a control byte inside a CSI, C1 controls as
    # UTF-8 characters and as bytes. The entry is the digits alone.
    pieces = [b"1", b"\x1bP1$r0m\x1b", b"\\", b"2", b"\x1b[1\x01;2u", b"3", b"\xc2\x9d0;t\x07\x9b1;5\x01D",
              b"4", b"\xc2\x90q\xc2\x9c", b"5\r"]
    s = started()
    try:
        s.send(b"C\r")
        check("dropped whole: the entry", s.wait_for("Enter hours as decimal:"))
        for piece in pieces:
            s.send_in_one_burst(piece)
            s.read_for(0.2)
        check("dropped whole: the entry is its digits", s.wait_for("12345 HOURS"), repr(bytes(s.output[-300:])))
        s.send(b"x")
        check("dropped whole: the menu again", s.wait_for("ENTER SELECTION:"))
        s.send(b"Q\r")
        got = s.end_status()
        check("dropped whole: status", got == 0, f"status {got}")
        check("dropped whole: modes", s.modes_restored())
    finally:
        s.close()


def run_as_a_job(stop_and_end):
    """The program as a job of its own under a small shell that has the
    terminal's session: the shell gives it the terminal, waits, and when it
    stops takes the terminal back, then does `stop_and_end(pid)`. Returns
    the session's output so far, the program's status as a shell gives it
    (or "stopped again"), and whether the terminal's modes are those before."""
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    before = termios.tcgetattr(slave)
    report_r, report_w = os.pipe()
    go_r, go_w = os.pipe()
    shell = os.fork()
    if shell == 0:
        try:
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # as a shell with job control
            pid = os.fork()
            if pid == 0:
                os.setpgid(0, 0)
                signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                os.read(go_r, 1)  # until the job has the terminal
                env = {**os.environ, **PRINTER, "TERM": "xterm-256color"}
                os.execve(BINARY, [BINARY], env)
            os.setpgid(pid, pid)
            os.tcsetpgrp(0, pid)
            os.write(go_w, b"g")
            os.write(report_w, f"{pid}\n".encode())
            _, status = os.waitpid(pid, os.WUNTRACED)
            os.tcsetpgrp(0, os.getpgrp())  # the shell has the terminal again
            if os.WIFSTOPPED(status):
                stop_and_end(pid)
                end = time.monotonic() + 5
                while time.monotonic() < end:
                    got, status = os.waitpid(pid, os.WNOHANG | os.WUNTRACED)
                    if got == pid:
                        break
                    time.sleep(0.02)
                else:
                    got = 0
            if got == pid and os.WIFSTOPPED(status):
                result = "stopped again"
                os.kill(pid, signal.SIGKILL)
            elif got == pid:
                code = os.waitstatus_to_exitcode(status)
                result = str(128 - code if code < 0 else code)
            else:
                result = "still running"
                os.kill(pid, signal.SIGKILL)
            os.write(report_w, (result + "\n").encode())
        finally:
            os._exit(0)
    output = bytearray()
    pipe = os.fdopen(report_r)
    try:
        pid = int(pipe.readline())
        end = time.monotonic() + 10
        while b"ENTER SELECTION:" not in output and time.monotonic() < end:
            if select.select([master], [], [], 0.1)[0]:
                output += os.read(master, 65536)
        os.kill(pid, signal.SIGTSTP)
        ready = select.select([pipe], [], [], 15)[0]
        result = pipe.readline().strip() if ready else "no answer"
        while select.select([master], [], [], 0.2)[0]:
            try:
                output += os.read(master, 65536)
            except OSError:
                break
        return bytes(output), result, termios.tcgetattr(slave) == before
    finally:
        os.waitpid(shell, 0)
        pipe.close()
        for fd in (master, slave, go_r, go_w, report_w):
            os.close(fd)


def sigterm_to_a_stopped_job():
    # As a shell's kill %1 does to a job stopped by Ctrl+Z: SIGTERM, then
    # SIGCONT, while the shell has the terminal. The program ends at once,
    # not stopped again for writing from the background, with the modes as
    # the stop gave them back.
    def kill_job(pid):
        os.killpg(pid, signal.SIGTERM)
        os.killpg(pid, signal.SIGCONT)
    for run in range(5):
        _, result, modes = run_as_a_job(kill_job)
        check(f"SIGTERM to a stopped job (run {run})", result == "143", f"status {result}")
        check(f"SIGTERM to a stopped job (run {run}): modes", modes)


def busy_wait_us(us):
    end = time.perf_counter() + us / 1e6
    while time.perf_counter() < end:
        pass


def second_signal_during_the_restore():
    # SIGUSR1 a few tens of microseconds after SIGTERM reaches the program
    # while the first handler puts the modes back: whichever signal ends it,
    # the modes are back. A fixed count of runs over a fixed spread of gaps.
    runs = int(os.environ.get("PTY_RACE_RUNS", "200"))
    bad = []
    for run in range(runs):
        gap = (run * 7) % 120  # 0 to 119 microseconds
        s = started()
        try:
            os.kill(s.pid, signal.SIGTERM)
            busy_wait_us(gap)
            os.kill(s.pid, signal.SIGUSR1)
            got = s.end_status(timeout=5, keep_reading=False)
            if got not in (143, 138) or not s.modes_restored():
                bad.append((gap, got, s.modes_restored()))
        finally:
            s.close()
    check("SIGTERM, then SIGUSR1 during its restore", not bad,
          f"{len(bad)} of {runs} runs (gap us, status, modes back): {bad[:5]}")


def nonblocking_terminal_waits():
    # Another program left O_NONBLOCK on the terminal: output that has to
    # wait waits, and the program goes on.
    s = started(nonblocking=True)
    try:
        resize_storm(s, 150)
        time.sleep(0.5)
        check("non-blocking terminal: still running", s.end_status(timeout=0.1, keep_reading=False) is None,
              f"ended with {s.status}")
        s.read_for(1.0)
        s.send(b"Q\r")
        got = s.end_status()
        check("non-blocking terminal: Q", got == 0, f"status {got}")
    finally:
        s.close()


def paste_flood_stays_small():
    # Megabytes pasted into an entry: memory stays small, the beeps are few,
    # and the program takes keys again soon after the paste ends.
    s = started()
    try:
        s.send(b"C\r")
        s.read_for(0.5)
        peak_before = s.peak_memory_kb()
        size = 4 << 20
        done = threading.Event()

        def paste():
            chunk = b"1" * 65536
            for _ in range(size // len(chunk)):
                os.write(s.master, chunk)
            done.set()

        threading.Thread(target=paste, daemon=True).start()
        start = time.monotonic()
        while not done.is_set() and time.monotonic() - start < 60:
            s.read_some(0.05)
        check("paste: written", done.is_set(), "the paste did not go in within 60 s")
        # Enter, behind whatever the keyboard buffer kept: a key that finds
        # the buffer still full is refused, so it is typed again each second.
        sent = time.monotonic()
        taken = False
        while not taken and time.monotonic() - sent < 5:
            s.send(b"\r")
            taken = s.wait_for("Redo from start", timeout=1)
        check("paste: keys taken again soon", taken, "Enter not taken within 5 s")
        if os.environ.get("PTY_CASES_VERBOSE"):
            print(f"paste: {time.monotonic() - start:.1f} s to paste, Enter taken after {time.monotonic() - sent:.1f} s,"
                  f" peak +{s.peak_memory_kb() - peak_before} kB, {s.output.count(BEL)} BEL")
        grown = s.peak_memory_kb() - peak_before
        check("paste: memory", grown < 16384, f"peak memory grew by {grown} kB")
        bells = s.output.count(BEL)
        check("paste: beeps coalesced", bells < 2000, f"{bells} BEL written for {size} keys")
        s.send(b"\x07")
        s.wait_for("*Break*")
        check("paste: break", s.answer_key_wait() == 130)
    finally:
        s.close()


def bad_setting_leaves_the_terminal_alone():
    s = Session(BINARY, env={"ORBWORKS_PRINTER_TIMEOUT_MS": "abc"})
    try:
        got = s.end_status()
        s.read_for(0.2)
        check("bad setting on a terminal: status", got == 2, f"status {got}")
        check("bad setting on a terminal: nothing drawn", b"\x1b" not in s.output, repr(bytes(s.output[:80])))
        check("bad setting on a terminal: message", b"ORBWORKS_PRINTER_TIMEOUT_MS='abc'" in s.output)
        check("bad setting on a terminal: modes", s.modes_restored())
    finally:
        s.close()


def terminal_without_cursor_addressing_gets_the_transcript():
    # vt52 places its cursor with ESC Y, not the ANSI sequences the screen is drawn with.
    for term in ("dumb", "no-such-terminal-here", "vt52"):
        s = Session(BINARY, env={**PRINTER, "TERM": term}, cwd=WORK)
        try:
            shown = s.wait_for("Q. Enter Q to return to DOS\r\n")
            check(f"TERM={term}: the menu as lines", shown, repr(bytes(s.output[-200:])))
            s.send(b"Q\r")
            got = s.end_status()
            check(f"TERM={term}: Q", got == 0, f"status {got}")
            check(f"TERM={term}: no control sequences", b"\x1b" not in s.output,
                  repr(bytes(s.output[:120])))
            check(f"TERM={term}: modes", s.modes_restored())
        finally:
            s.close()


def zombie_children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid and fields[0] == "Z":
            found.append(int(entry))
    return found


def printer_command_keeps_off_the_screen():
    # The command says something on standard error and ends after one byte.
    # Its words wait until the program has ended; the next printout is a
    # Device fault, and the command is reaped by then.
    command = "|echo from the command >&2; head -c 1 >/dev/null"
    s = started({"ORBWORKS_PRINTER": command})
    try:
        s.send(b"F\r0\r3000\r")
        check("printer command: F", s.wait_for("PRESS P TO PRINT"))
        s.send(b"P")
        s.read_for(1.0)
        check("printer command: its words wait", b"from the command" not in s.output)
        s.send(b"P")
        check("printer command: Device fault", s.wait_for("Device fault in line 60"))
        s.read_for(0.5)
        check("printer command: reaped", not zombie_children(s.pid), f"zombies {zombie_children(s.pid)}")
        got = s.answer_key_wait()
        check("printer command: status", got == 1, f"status {got}")
        end_of_screen = s.output.rfind(b"Hit any key to return to system")
        words = s.output.find(b"from the command")
        check("printer command: its words after the screen", words > end_of_screen >= 0,
              repr(bytes(s.output[-200:])))
        check("printer command: modes", s.modes_restored())
    finally:
        s.close()


CASES = [printer_command_keeps_off_the_screen, pause_waits_in_the_kernel, sigterm_while_output_is_held, nonblocking_terminal_waits,
         paste_flood_stays_small, bad_setting_leaves_the_terminal_alone,
         terminal_without_cursor_addressing_gets_the_transcript,
         open_string_frees_the_keyboard_after_a_pause, sequences_dropped_whole_in_an_entry,
         sigterm_to_a_stopped_job]
# Run only when named: long runs of their own (terminal_signal_race.sh).
NAMED_ONLY = [second_signal_during_the_restore]
chosen = sys.argv[2:]
for case in CASES + NAMED_ONLY:
    if (chosen and case.__name__ not in chosen) or (not chosen and case in NAMED_ONLY):
        continue
    try:
        case()
    except Exception as e:  # a case that cannot even start is a failure
        failures.append(f"{case.__name__}: {e!r}")
for f in failures:
    print("FAIL:", f)
print("terminal (pty): ok" if not failures else f"terminal (pty): {len(failures)} failed")
sys.exit(1 if failures else 0)
