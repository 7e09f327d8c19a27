#!/usr/bin/env bash
# The real program on a pseudo-terminal driven byte by byte (lib/pty_cases.py):
# Pause bursts, held and non-blocking output, paste floods, bad settings,
# terminals that cannot place the cursor, terminal strings that must not
# swallow the keyboard, and SIGTERM to a job stopped in the background.
exec python3 "$(dirname "$0")/lib/pty_cases.py" "$1"
