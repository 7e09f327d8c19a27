#!/usr/bin/env bash
# A pipe that waits sees the screen at once: typed ahead, the transcript is
# held back and written in large pieces; but whenever the program waits for
# input, all of it so far has been written, the prompt included.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

shopt -s extglob
typed=('C\n' '1.1\n' 'x' 'b\n' '1\n' '0\n' '0\n' '2\n' '30\n' '0\n' 'M' 'Q\n')
# What the output ends with (but for blanks and line ends) while the program
# waits, before each piece is typed.
waits=('ENTER SELECTION:' 'Enter hours as decimal:' 'Press any key to continue.' 'ENTER SELECTION:'
       'ENTER WHOLE HOUR(s):' 'ENTER WHOLE MINUTE(s):' 'ENTER WHOLE SECOND(s):'
       'ENTER WHOLE HOUR(s):' 'ENTER WHOLE MINUTE(s):' 'ENTER WHOLE SECOND(s):'
       'Press any key to continue.' 'ENTER SELECTION:')

printf '%b' "${typed[@]}" | "$binary" >whole.txt

mkfifo keys
"$binary" <keys >seen.txt &
pid=$!
exec 3>keys
fail=0
for i in "${!typed[@]}"; do
    want=${waits[$i]}
    ok=0
    for ((tries = 0; tries < 200; tries++)); do  # up to 10 s on a busy machine
        seen=$(cat seen.txt; echo x); seen=${seen%x}
        if [[ "${seen%%+([ $'\n'])}" == *"$want" ]] && cmp -s -n "$(stat -c %s seen.txt)" seen.txt whole.txt; then
            ok=1; break
        fi
        sleep 0.05
    done
    if ((!ok)); then
        echo "FAIL: before typing ${typed[$i]}: the output does not end with '$want'"
        tail -c 200 seen.txt; fail=1; break
    fi
    printf '%b' "${typed[$i]}" >&3
done
exec 3>&-
wait $pid
cmp -s seen.txt whole.txt || { echo "FAIL: typed one piece at a time, the transcript differs"; diff seen.txt whole.txt | head; fail=1; }
exit $fail
