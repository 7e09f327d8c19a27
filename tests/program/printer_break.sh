#!/usr/bin/env bash
# Break while the printer waits for a device that takes nothing: on a
# terminal (Ctrl+G, SIGINT) and on a pipe (SIGINT); and Ctrl+G during the
# wait for a printing command at the end. See lib/printer_break.py.
exec python3 "$(dirname "$0")/lib/printer_break.py" "$1"
