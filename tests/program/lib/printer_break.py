"""Break while the printer waits, on a pseudo-terminal and on a pipe: the
printer is a FIFO that is open for reading but never read, with a timeout
of a minute, and G is given many R presses. Ctrl+G and SIGINT must stop the
program with *Break* long before the timeout, status 130, the terminal's
modes restored; keys typed meanwhile do not end the wait, and the wait
takes no processor time. Ctrl+G also ends the wait for a printing command
at the end of the program.
Usage: python3 printer_break.py BINARY"""
import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import termios
import struct
import time

sys.path.insert(0, os.path.dirname(__file__))
from pty_session import Session  # noqa: E402

BINARY = os.path.realpath(sys.argv[1])
WORK = tempfile.mkdtemp()
FIFO = os.path.join(WORK, "printer.fifo")
ENV = {"ORBWORKS_PRINTER": FIFO, "ORBWORKS_PRINTER_TIMEOUT_MS": "60000"}
PIPE_SIZE = 4096
EVENTS = b"G\r20\r14\r30\r0\r1000\r" + b"R" * 400
BOUND = 15  # seconds: far below the printer's minute, generous for a busy machine
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


class SilentPrinter:
    """The FIFO held open for reading and never read; it knows when its
    pipe is full, which is when the program waits for it."""

    def __init__(self):
        if os.path.exists(FIFO):
            os.unlink(FIFO)
        os.mkfifo(FIFO)
        self.fd = os.open(FIFO, os.O_RDONLY | os.O_NONBLOCK)
        fcntl.fcntl(self.fd, getattr(fcntl, "F_SETPIPE_SZ", 1031), PIPE_SIZE)
        self.size = fcntl.fcntl(self.fd, getattr(fcntl, "F_GETPIPE_SZ", 1032))

    def waiting(self):
        return struct.unpack("i", fcntl.ioctl(self.fd, termios.FIONREAD, b"\0\0\0\0"))[0]

    def full_within(self, seconds, pump=None):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.waiting() >= self.size:
                return True
            if pump:
                pump(0.05)
            else:
                time.sleep(0.05)
        return False

    def close(self):
        os.close(self.fd)


def on_terminal(name, stop):
    printer = SilentPrinter()
    s = Session(BINARY, env=ENV, cwd=WORK)
    try:
        if not s.wait_for("ENTER SELECTION:"):
            check(name, False, "the menu never came")
            return
        s.send(EVENTS)
        check(f"{name}: the printer fills", printer.full_within(BOUND, s.read_some), "the FIFO never filled")
        s.read_for(0.5)
        if name == "Ctrl+G":
            # Keys typed while the printer waits are kept for later, and the
            # wait sleeps in the kernel.
            s.send(b"xyz")
            ticks = s.cpu_ticks()
            s.read_for(1.0)
            used = s.cpu_ticks() - ticks
            check(f"{name}: waits in the kernel", used < 20, f"{used} CPU ticks in 1 s")
            check(f"{name}: keys do not end the wait", s.end_status(timeout=0.1) is None and b"*Break*" not in s.output)
        stop(s)
        shown = s.wait_for("*Break*", timeout=BOUND)
        check(f"{name}: *Break* while the printer waits", shown, repr(bytes(s.output[-160:])))
        if shown:
            check(f"{name}: key wait", s.wait_for("Hit any key to return to system", timeout=BOUND))
            got = s.answer_key_wait()
            check(f"{name}: status", got == 130, f"status {got}")
            check(f"{name}: modes", s.modes_restored())
    finally:
        s.close()
        printer.close()


def on_a_pipe():
    # A stream's Break is SIGINT.
    printer = SilentPrinter()
    proc = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env={**os.environ, **ENV}, cwd=WORK)
    try:
        proc.stdin.write(EVENTS.replace(b"\r", b"\n") + b"M\nQ\n")
        proc.stdin.flush()
        check("pipe: the printer fills", printer.full_within(BOUND), "the FIFO never filled")
        time.sleep(0.3)
        proc.send_signal(signal.SIGINT)
        try:
            out, err = proc.communicate(timeout=BOUND)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, err = proc.communicate()
            check("pipe: SIGINT while the printer waits", False, "the program went on waiting")
            return
        check("pipe: status", proc.returncode == 130, f"status {proc.returncode}")
        check("pipe: *Break*", out.rstrip().endswith(b"*Break*"), repr(out[-120:]))
        check("pipe: nothing said", err == b"", repr(err))
    finally:
        printer.close()


def at_the_end():
    # At the end the program waits for a printing command that does not
    # end (up to an hour here); Ctrl+G ends that wait, and the command is
    # stopped and named once the terminal is back.
    at_end = os.path.join(WORK, "at-end")
    command = f"|cat >/dev/null; touch '{at_end}'; sleep 100"
    s = Session(BINARY, env={"ORBWORKS_PRINTER": command, "ORBWORKS_PRINTER_TIMEOUT_MS": "3600000"}, cwd=WORK)
    try:
        if not s.wait_for("ENTER SELECTION:"):
            check("at the end", False, "the menu never came")
            return
        s.send(b"F\r0\r3000\rPMQ\r")
        end = time.monotonic() + BOUND
        while not os.path.exists(at_end) and time.monotonic() < end:
            s.read_some(0.05)
        check("at the end: the wait begins", os.path.exists(at_end))
        s.send(b"\x07")
        got = s.end_status(timeout=BOUND)
        check("at the end: Ctrl+G ends the wait", got == 1, f"status {got}")
        said = b"still running when a Break ended the wait for it: stopped by SIGTERM"
        check("at the end: named", said in s.output, repr(bytes(s.output[-200:])))
        check("at the end: modes", s.modes_restored())
    finally:
        s.close()


def ctrl_g(s):
    s.send(b"\x07")


def sigint(s):
    os.kill(s.pid, signal.SIGINT)


on_terminal("Ctrl+G", ctrl_g)
on_terminal("SIGINT", sigint)
on_a_pipe()
at_the_end()
for f in failures:
    print("FAIL:", f)
print("printer break: ok" if not failures else f"printer break: {len(failures)} failed")
sys.exit(1 if failures else 0)
