# real-window.sh GAME DATA_DIR END: plays the real game in its window, on a display of its own under a window manager.
#
# One press of the mouse starts a run and steers off the edge. Once the fail page's save is on the disk, the game is
# ended in the way END names:
#   windowclose, windowkill  its window destroyed from outside, or its connection to the display cut
#   server                   the display server killed
#   term, hup, int           SIGTERM, SIGHUP (its terminal closed), SIGINT
# The game must then quit within a few seconds, with the last save that it handed over on the disk (its log says which
# store is), and leave the fail page's level and gold in the save.
#
# END "refused": with DATA_DIR held as another game holds it, the game must say so on the terminal and in a message box.
#
# Every wait is for the thing itself: what the game, the display or the window manager says as it happens. Only the
# end is timed, since a game that hangs would otherwise never say so. Exits non-zero, saying why, when something fails.
set -euo pipefail

game_program=$1 data=$2 end=$3
ending_seconds=15 # A hang is for ever; a slow disk and a busy machine take a few seconds.
scratch=$(mktemp -d)
game='' manager='' server='' drain=''

cleanup() {
    for process in $game $drain $manager $server; do { kill -KILL "$process" && wait "$process"; } 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "$end: $*" >&2
    exit 1
}

# Xvfb names its display once it takes connections; openbox runs its start-up command once it manages windows.
start_display() {
    mkfifo "$scratch/display" "$scratch/managed"
    Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
    server=$!
    local number
    read -r number <"$scratch/display" || fail "the display did not start: $(cat "$scratch/server.log")"
    export DISPLAY=":$number"
    openbox --startup "sh -c 'echo managing >$scratch/managed'" >/dev/null 2>&1 &
    manager=$!
    local word
    read -r word <"$scratch/managed" && [ "$word" = managing ] || fail "the window manager did not start"
}

# hear TEXT: reads on in what the game says until a line holds TEXT, and leaves that line in $heard.
hear() {
    while IFS= read -r heard <&4; do
        case $heard in *"$1"*) return 0 ;; esac
    done
    fail "the game ended before it said \"$1\""
}

# The save document is a text inside preferences.json, so its quotes come escaped.
saved() {
    grep -so "\\\\\"key\\\\\":\\\\\"$1\\\\\",\\\\\"value\\\\\":\\\\\"[^\\\\]*" "$data/preferences.json" |
        sed 's/.*"//'
}
saved_number() { saved intData | tr '|' '\n' | sed -n "s/^$1,//p"; }

# ends_within SECONDS: the game's exit code, or fails the run when it is still there by then.
ends_within() {
    (sleep "$1" && kill -KILL "$game") 2>/dev/null &
    local watchdog=$! code=0
    wait "$game" || code=$?
    game=''
    kill "$watchdog" 2>/dev/null || fail "the game was still there $1 s after it was ended"
    return $code
}

# The message box comes to the front. Its window has no process id, and its name is one that xdotool cannot read, so
# the active window is followed until it is one called "Brak". The game runs in a shell of its own that ends the
# following when the game ends, box or no box.
refused() {
    mkdir -p "$data"
    exec {lock}<"$data"
    flock --nonblock $lock || fail "the data folder was in use already"
    coproc ACTIVE { exec xprop -root -spy _NET_ACTIVE_WINDOW; }
    local spy=$ACTIVE_PID
    (
        code=0
        "$game_program" --data-dir "$data" 2>"$scratch/refused.err" || code=$?
        echo $code >"$scratch/refused.code"
        kill "$spy" || true
    ) >/dev/null 2>&1 &
    local second=$! line box=''
    while IFS= read -r line <&"${ACTIVE[0]}"; do
        line=${line##* }
        if xprop -id "$line" _NET_WM_NAME 2>/dev/null | grep -q '= "Brak"$'; then
            box=$line
            break
        fi
    done
    kill "$spy" 2>/dev/null || true
    [ -n "$box" ] || fail "the game ended with no message box"
    grep -q "another game is already using the data folder" "$scratch/refused.err" || fail "the terminal was not told"
    xdotool key --window "$box" Return
    wait $second
    [ "$(cat "$scratch/refused.code")" = 1 ] || fail "the refused game ended with $(cat "$scratch/refused.code")"
}

start_display
if [ "$end" = refused ]; then
    refused
    exit 0
fi

# What the game says, its log among it, comes through a pipe that is read as it comes.
mkfifo "$scratch/said"
"$game_program" --data-dir "$data" --verbose 2>"$scratch/said" >/dev/null &
game=$!
exec 4<"$scratch/said"
hear "load all"
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -1)
xdotool mousemove --window "$window" 270 600 mousedown 1 sleep 0.2 mousemove --window "$window" 500 600
hear "player dead"
xdotool mouseup 1
hear "handed over as store"
fail_page=${heard##* } stored=0
until [ "$stored" -ge "$fail_page" ]; do
    hear "is on the disk"
    stored=${heard#*Store } stored=${stored%% *}
done
level=$(saved_number 1000) gold=$(saved_number 1003)
# From here on the game is heard out to its end, so that it never waits for this script to read.
cat <&4 >"$scratch/ending.log" &
drain=$!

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
wait $drain
drain=''
# newest TEXT: the highest store number that follows TEXT in the ending, or nothing.
newest() { sed -n "s/.*$1 \\([0-9]*\\).*/\\1/p" "$scratch/ending.log" | sort -n | tail -1; }
grep -q "app exit!" "$scratch/ending.log" || fail "the game ended without its quit"
handed=$(newest "handed over as store") last_stored=$(newest "Store")
[ "${last_stored:-$stored}" -ge "${handed:-$fail_page}" ] ||
    fail "store ${handed:-$fail_page} was handed over, but ${last_stored:-$stored} was the last on the disk"
[ "$(saved_number 1000)" = "$level" ] || fail "the save has level $(saved_number 1000), not $level"
[ "$(saved_number 1003)" = "$gold" ] || fail "the save has $(saved_number 1003) gold, not $gold"
