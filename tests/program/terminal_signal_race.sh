#!/usr/bin/env bash
# The real program on a pseudo-terminal, sent SIGTERM and then SIGUSR1 a few
# tens of microseconds later, a fixed number of times over a fixed spread of
# gaps (lib/pty_cases.py): the terminal's modes are back after every run.
exec python3 "$(dirname "$0")/lib/pty_cases.py" "$1" second_signal_during_the_restore
