# real-window.sh GAME DATA_DIR END: plays the real game in its window, on a display of its own under a window manager.
#
# One press of the mouse starts a run and steers off the edge. Once the fail page's save is on the disk, it is taken
# away, so that only one written at the end can be there, and the game is ended in the way END names:
#   windowclose, windowkill  its window destroyed from outside, or its connection to the display cut
#   server                   the display server killed
#   term, hup, int           SIGTERM, SIGHUP (its terminal closed), SIGINT
# The game must then end within a few seconds, and leave the fail page's level and gold in the save.
#
# END "refused": with DATA_DIR held as another game holds it, the game must say so on the terminal and in a message box.
#
# Exits non-zero, saying why, when something does not happen in time.
set -euo pipefail

game_program=$1 data=$2 end=$3
ending_seconds=15  # A hang is for ever; a slow disk and a busy machine take a few seconds.
scratch=$(mktemp -d)
game='' manager='' server=''

cleanup() {
    for process in $game $manager $server; do { kill -KILL "$process" && wait "$process"; } 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "$end: $*" >&2
    exit 1
}

# wait_until SECONDS WHAT COMMAND...: until COMMAND succeeds, or fails the run.
wait_until() {
    local seconds=$1 what=$2 deadline=$((SECONDS + $1))
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what did not happen within $seconds s"
        sleep 0.1
    done
}

logged() {
    kill -0 "$game" || fail "the game ended before it logged \"$1\""
    grep -qs "$1" "$data/brak.log"
}

# The save document is a text inside preferences.json, so its quotes come escaped.
saved() {
    grep -so "\\\\\"key\\\\\":\\\\\"$1\\\\\",\\\\\"value\\\\\":\\\\\"[^\\\\]*" "$data/preferences.json" |
        sed 's/.*"//'
}
saved_number() { saved intData | tr '|' '\n' | sed -n "s/^$1,//p"; }
# saved_since NANOSECONDS: a save was written since then, and no other is under way. Times are of the wall clock, as
# the log's are.
saved_since() {
    [ -e "$data/preferences.json" ] && [ ! -e "$data/preferences.json.new" ] &&
        [ "$(stat -c %.9Y "$data/preferences.json" | tr -d .)" -ge "$1" ]
}

# ends_within SECONDS: the game's exit code, or fails the run when it is still there by then.
ends_within() {
    (sleep "$1" && kill -KILL "$game") 2>/dev/null &
    local watchdog=$! code=0
    wait "$game" || code=$?
    game=''
    kill "$watchdog" 2>/dev/null || fail "the game was still there $1 s after it was ended"
    return $code
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
    server=$!
    wait_until 20 "the display's start" test -s "$scratch/display"
    export DISPLAY=":$(cat "$scratch/display")"
    openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
    manager=$!
    wait_until 20 "the window manager's start" test -e "$scratch/managed"
}

# xdotool finds no window by the name that SDL gives its message box.
message_box() {
    xwininfo -root -tree >"$scratch/windows" && sed -n 's/^ *\(0x[0-9a-f]*\) "Brak": .*/\1/p' "$scratch/windows"
}
box_is_shown() { [ -n "$(message_box)" ]; }

refused() {
    mkdir -p "$data"
    exec {lock}<"$data"
    flock --nonblock $lock || fail "the data folder was in use already"
    local second=0
    "$game_program" --data-dir "$data" 2>"$scratch/refused.err" &
    second=$!
    wait_until 20 "the message box" box_is_shown
    local box
    box=$(message_box)
    grep -q "another game is already using the data folder" "$scratch/refused.err" || fail "the terminal was not told"
    xdotool key --window "$box" Return
    local code=0
    timeout 10 tail --pid=$second -f /dev/null || fail "the game stayed after its message box was answered"
    wait $second || code=$?
    [ $code -eq 1 ] || fail "the refused game ended with $code"
}

start_display
if [ "$end" = refused ]; then
    refused
    exit 0
fi

"$game_program" --data-dir "$data" &
game=$!
wait_until 60 "the game's start" logged "load all"
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -1) || fail "no window was shown"
xdotool mousemove --window "$window" 270 600 mousedown 1 sleep 0.2 mousemove --window "$window" 500 600
wait_until 30 "the fall" logged "player dead"
xdotool mouseup 1
died=$(date -d "$(grep -m1 "player dead" "$data/brak.log" | cut -c1-23)" +%s%N)
wait_until 30 "the fail page's save" saved_since "$died"
level=$(saved_number 1000) gold=$(saved_number 1003)
rm "$data/preferences.json"

expected_code=0
case $end in
    windowclose) xdotool windowclose "$window" ;;
    windowkill) xdotool windowkill "$window" && expected_code=1 ;;
    server) kill -TERM "$server" && expected_code=1 ;;
    term) kill -TERM "$game" ;;
    hup) kill -HUP "$game" ;;
    int) kill -INT "$game" ;;
    *) fail "no such end" ;;
esac
code=0
ends_within $ending_seconds || code=$?
[ $code -eq $expected_code ] || fail "the game ended with $code"
[ -e "$data/preferences.json" ] || fail "nothing was saved at the end"
[ "$(saved_number 1000)" = "$level" ] || fail "the save has level $(saved_number 1000), not $level"
[ "$(saved_number 1003)" = "$gold" ] || fail "the save has $(saved_number 1003) gold, not $gold"
