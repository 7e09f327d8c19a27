"""The real program on a pseudo-terminal of its own, for what tmux cannot
do: hold the output unread, set O_NONBLOCK on the terminal, send bytes in
one burst while the program is stopped, read the raw bytes written, and
look at the program's CPU time and memory."""
import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time
import tty


class Session:
    def __init__(self, binary, env=None, nonblocking=False, rows=25, cols=80, cwd=None):
        self.master, self.slave = pty.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        self.modes_before = termios.tcgetattr(self.slave)
        self.output = bytearray()
        self.status = None
        child_env = dict(os.environ)
        child_env.setdefault("TERM", "xterm-256color")
        child_env.update(env or {})
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.setsid()
                fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(self.slave, fd)
                if nonblocking:
                    os.set_blocking(0, False)  # the one open file the three share
                if cwd:
                    os.chdir(cwd)
                os.execve(binary, [binary], child_env)
            finally:
                os._exit(127)

    def read_some(self, timeout=0.1):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return b""
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return b""
        self.output += data
        return data

    def read_for(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.read_some(max(0.0, min(0.1, end - time.monotonic())))

    def wait_for(self, text, timeout=10):
        if isinstance(text, str):
            text = text.encode()
        end = time.monotonic() + timeout
        while text not in self.output:
            if time.monotonic() > end:
                return False
            self.read_some(0.1)
        return True

    def send(self, data):
        if isinstance(data, str):
            data = data.encode()
        os.write(self.master, data)

    def send_in_one_burst(self, data):
        """Stopped while the bytes go in, the program reads them in one read."""
        os.kill(self.pid, signal.SIGSTOP)
        self.send(data)
        time.sleep(0.1)
        os.kill(self.pid, signal.SIGCONT)

    def answer_key_wait(self, key=b"k"):
        """A report's key wait drops keys typed during its short pause: send
        the key again until the program ends; its status."""
        for _ in range(8):
            self.send(key)
            if self.end_status(timeout=0.5) is not None:
                return self.status
        return None

    def cpu_ticks(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime

    def peak_memory_kb(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def end_status(self, timeout=10, keep_reading=True):
        """The status as a shell gives it (128 + the signal), or None."""
        if self.status is not None:
            return self.status
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
                if self.status < 0:
                    self.status = 128 - self.status
                while keep_reading and self.read_some(0.2):
                    pass  # what it wrote last
                return self.status
            if keep_reading:
                self.read_some(0.05)
            else:
                time.sleep(0.05)
        return None

    def modes_restored(self):
        return termios.tcgetattr(self.slave) == self.modes_before

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            except OSError:
                pass
        os.close(self.master)
        os.close(self.slave)
