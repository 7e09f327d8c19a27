# The real program in a private tmux server, at 80x25 unless told, typed at
# with send-keys and read with capture-pane. Sourced by tests/program/terminal_*.sh
# with the path of the binary as $1.
set -euo pipefail

BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
SOCKET="orbworks-test-$$-$RANDOM"
export LC_ALL=C.UTF-8
tmx() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() { tmx kill-server 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Start the program in a new pane (window NAME) of COLUMNSxLINES (80x25
# when not given). The pane's shell notes the terminal modes before and
# after, the exit status, and any bytes that the program left unread; then
# it stays open so the last screen can be read.
# When the program stops (SIGTSTP, SIGSTOP, SIGTTIN, SIGTTOU), the shell
# notes the modes and runs $WORK/NAME.when_stopped if there is one, else fg.
# PANE_TERM, when set, is the TERM the program sees (else tmux's own);
# PANE_PROMPT, when set, is written after the program ends, as a shell's
# prompt would be.
start_program() {
    local name=$1 size=${2:-80x25}
    # With job control, as at a shell prompt: the program is a job of its
    # own in the foreground, with the terminal's stop signals at their
    # defaults (tmux leaves SIGTTIN and SIGTTOU ignored); when stopped, the
    # shell notes the modes and brings it back with fg.
    cat > "$WORK/$name.sh" <<SCRIPT
set -m
ulimit -c 0  # signals that dump core leave no core files behind
${PANE_TERM:+export TERM=$PANE_TERM}
export ORBWORKS_PRINTER="$WORK/$name.lpt1"
stty -g > "$WORK/$name.before"
env --default-signal=TTIN,TTOU sh -c 'echo \$\$ > "$WORK/$name.pid"; exec "$BIN"'
status=\$?
while [ \$status -ge 147 ] && [ \$status -le 150 ]; do
    stty -g > "$WORK/$name.stopped"
    if [ -f "$WORK/$name.when_stopped" ]; then . "$WORK/$name.when_stopped"; else fg > /dev/null; fi
    status=\$?
done
echo \$status > "$WORK/$name.status"
${PANE_PROMPT:+printf '%s' '$PANE_PROMPT'}
stty -g > "$WORK/$name.after"
stty -icanon -echo min 0 time 3
dd bs=64 count=1 2>/dev/null | od -An -c > "$WORK/$name.unread"
stty "\$(cat "$WORK/$name.before")"
touch "$WORK/$name.done"
exec sleep 600
SCRIPT
    # A session of its own, so that it starts at its own size.
    tmx new-session -d -s "$name" -n "$name" -x "${size%x*}" -y "${size#*x}" "bash --norc --noprofile $WORK/$name.sh"
    PANE="$name:$name"
}

# The pane's new size, COLUMNSxLINES: the program gets SIGWINCH.
resize_to() { tmx resize-window -t "$PANE" -x "${1%x*}" -y "${1#*x}"; }
size_is() { [ "$(tmx display-message -p -t "$PANE" '#{pane_width}x#{pane_height}')" = "$1" ]; }
# Every byte the program writes to the pane from now on goes to FILE.
record_output() { tmx pipe-pane -t "$PANE" "cat >> '$1'"; }

keys() { tmx send-keys -t "$PANE" "$@"; }
# Bytes by their hexadecimal values, for keys tmux has no name for.
key_bytes() { tmx send-keys -t "$PANE" -H "$@"; }
screen() { tmx capture-pane -p -t "$PANE"; }
cursor() { tmx display-message -p -t "$PANE" '#{cursor_x},#{cursor_y}'; }
program_pid() { cat "$WORK/$1.pid"; }

# Wait, a bounded while (TRIES times 50 ms), until COMMAND succeeds. Its
# words are expanded once, before the first try: a test whose value must be
# read anew at each try is a function.
TRIES=200
eventually() {
    local i
    for i in $(seq 1 "$TRIES"); do
        if "$@"; then return 0; fi
        sleep 0.05
    done
    return 1
}

shows() { screen | grep -qF -- "$1"; }
wait_for_text() { eventually shows "$1" || { screen >&2; fail "the screen never showed: $1"; }; }

# Rows FIRST to LAST (1-based) equal the block on standard input.
rows_are() { [ "$(screen | sed -n "$1,$2p")" = "$3" ]; }
expect_rows() {
    local first=$1 last=$2 expected
    expected=$(cat)
    if ! eventually rows_are "$first" "$last" "$expected"; then
        echo "rows $first to $last, expected:" >&2
        echo "$expected" >&2
        echo "shown:" >&2
        screen | sed -n "$first,${last}p" >&2
        fail "screen rows differ"
    fi
}

# (A function, so that each try reads the cursor anew.)
cursor_at() { [ "$(cursor)" = "$1" ]; }
expect_cursor() {
    eventually cursor_at "$1" || fail "cursor at $(cursor), expected $1"
}

# The key wait of a report drops the keys typed during its short pause, so
# a key sent too early is sent again, until the program NAME ends.
answer_key_wait() {
    local name=$1 i
    shift
    for i in 1 2 3 4 5 6; do
        keys "$@"
        if TRIES=12 eventually exited "$name"; then return 0; fi
    done
}

# After the program has ended: its exit status, the modes put back, no
# bytes of a key sequence left over for the shell.
exited() { [ -s "$WORK/$1.status" ]; }
ended() { [ -f "$WORK/$1.done" ]; }
expect_end() {
    local name=$1 status=$2
    eventually ended "$name" || { screen >&2; fail "$name did not end"; }
    [ "$(cat "$WORK/$name.status")" = "$status" ] || fail "$name: exit status $(cat "$WORK/$name.status"), expected $status"
    cmp -s "$WORK/$name.before" "$WORK/$name.after" ||
        fail "$name: terminal modes not restored: $(cat "$WORK/$name.before") / $(cat "$WORK/$name.after")"
    [ ! -s "$WORK/$name.unread" ] || fail "$name: bytes left unread: $(cat "$WORK/$name.unread")"
}
