"""A printer on a FIFO for the program tests: it reads what the program
prints slowly, a kilobyte at a time with rests between, through a pipe
buffer of one page, so that the program often finds it not ready.

Usage: fifo_reader.py FIFO READY OUT [STOP_AFTER]
  READY is created once the FIFO is open for reading (the program may open
  it from then on). With STOP_AFTER, the reader takes that many bytes and
  then nothing more until the program has closed the FIFO; what is left in
  the pipe is added to OUT then, so that OUT holds every byte the printer
  took."""
import fcntl
import os
import select
import sys
import time

fifo, ready, out_path = sys.argv[1:4]
stop_after = int(sys.argv[4]) if len(sys.argv) > 4 else None

fd = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
fcntl.fcntl(fd, getattr(fcntl, "F_SETPIPE_SZ", 1031), 4096)
open(ready, "w").close()

poller = select.poll()
poller.register(fd, select.POLLIN)
taken = 0
with open(out_path, "wb") as out:
    while True:
        events = poller.poll(30000)
        if not events:
            break  # nobody has written for half a minute: give up
        hung_up = events[0][1] & select.POLLHUP
        stopped = stop_after is not None and taken >= stop_after
        if stopped and not hung_up:
            time.sleep(0.01)  # takes nothing more until the program has closed the FIFO
            continue
        if hung_up:
            want = 1 << 20  # the rest, at once
        else:
            want = 1024 if stop_after is None else min(1024, stop_after - taken)
        try:
            data = os.read(fd, want)
        except BlockingIOError:
            continue
        if not data:
            break  # the program has closed the FIFO
        out.write(data)
        taken += len(data)
        time.sleep(0.002)
