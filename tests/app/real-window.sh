# real-window.sh GAME DATA_DIR END [TRIES]: plays the real game in its window, on a display of its own under a window
# manager.
#
# One press of the mouse starts a run. From then on nothing is saved until the run ends, so the save that the game's
# end writes is the only one that can carry what this game holds and the save on the disk does not: the time of the
# free-spin check, which each game takes as it starts. As soon as the run is under way, the game is ended in the way END
# names:
#   windowclose, windowkill  its window destroyed from outside, or its connection to the display cut
#   server                   the display server killed
#   term, hup, int           SIGTERM, SIGHUP (its terminal closed), SIGINT
# The game must then quit within a few seconds, with the last save that it handed over on the disk (its log says which
# store is), the level and gold that it started with, and its own check time.
#
# END "twice": SIGTERM, and once the quit's save is being written to a disk that does not come back, SIGTERM again,
# which must end the game at once, by the signal, with the save on the disk whole.
# END "unshown": the window manager stands still, so the window is never shown, and SDL waits for that; SIGTERM must
# still end the game with its quit.
# END "appear", "loading": TRIES games (default 10) each of whose window is destroyed the moment it exists, or while the
# game loads and begins to draw. Each must end within a few seconds, with its quit and no failure.
#
# END "refused": with DATA_DIR held as another game holds it, the game must say so on the terminal and in a message box,
# which SIGTERM ends. END "unstartable": DATA_DIR is a file, which the game must say the same way; the box is dismissed
# with its button. END "tableless": the resources' tables are empty, so there is no level to build, which the game finds
# in its first frame, with its window open, and must say the same way.
#
# Every wait is for the thing itself: what the game, the display or the window manager says as it happens. Only the
# end is timed, since a game that hangs would otherwise never say so. Exits non-zero, saying why, when something fails.
set -euo pipefail

game_program=$1 data=$2 end=$3 tries=${4:-10}
ending_seconds=15 # A hang is for ever; a slow disk and a busy machine take a few seconds.
scratch=$(mktemp -d)
game='' manager='' server='' drain=''

cleanup() {
    [ -z "$manager" ] || kill -CONT "$manager" 2>/dev/null || true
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
# following when the game ends, box or no box. DISMISS is how the box is ended: "button" or "term".
# box_of MESSAGE DISMISS GAME_ARGUMENTS...
box_of() {
    local message=$1 dismiss=$2
    shift 2
    mkfifo "$scratch/refused.code"
    coproc ACTIVE { exec xprop -root -spy _NET_ACTIVE_WINDOW; }
    local spy=$ACTIVE_PID
    (
        code=0
        "$game_program" "$@" 2>"$scratch/refused.err" &
        echo $! >"$scratch/refused.pid"
        wait $! || code=$?
        kill "$spy" || true
        echo $code >"$scratch/refused.code"
    ) >/dev/null 2>&1 &
    local line box=''
    while IFS= read -r line <&"${ACTIVE[0]}"; do
        line=${line##* }
        # The game's own window, also "Brak", may have been up before the box: the box is a dialog.
        if xprop -id "$line" _NET_WM_NAME 2>/dev/null | grep -q '= "Brak"$' &&
            xprop -id "$line" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            box=$line
            break
        fi
    done
    kill "$spy" 2>/dev/null || true
    local refused
    refused=$(cat "$scratch/refused.pid")
    (sleep $ending_seconds && kill -KILL "$refused") 2>/dev/null &
    local watchdog=$! code
    [ -n "$box" ] || fail "the game ended with no message box: $(cat "$scratch/refused.err")"
    grep -q "$message" "$scratch/refused.err" || fail "the terminal was not told: $(cat "$scratch/refused.err")"
    case $dismiss in
        button) xdotool key --window "$box" Return ;;
        term) kill -TERM "$refused" ;;
    esac
    read -r code <"$scratch/refused.code"
    kill "$watchdog" 2>/dev/null || fail "the game was still there $ending_seconds s after its box was ended"
    [ "$code" = 1 ] || fail "the refused game ended with $code"
    ! xprop -id "$box" _NET_WM_NAME >/dev/null 2>&1 || fail "the message box stayed"
}

# What the game says, its log among it, comes through a pipe that is read as it comes. start_game [ARGUMENTS...]
start_game() {
    rm -f "$scratch/said"
    mkfifo "$scratch/said"
    "$game_program" --data-dir "$data" --verbose "$@" 2>"$scratch/said" >/dev/null &
    game=$!
    exec 4<"$scratch/said"
}

# From here on the game is heard out to its end, so that it never waits for this script to read.
drain_game() {
    cat <&4 >"$scratch/ending.log" &
    drain=$!
}

# ends_with CODE: waits for the game's end, which must come with CODE and after its quit.
ends_with() {
    local code=0
    ends_within $ending_seconds || code=$?
    [ $code -eq "$1" ] || fail "the game ended with $code: $(tail -5 "$scratch/ending.log")"
    wait $drain
    drain=''
    grep -q "app exit!" "$scratch/ending.log" || fail "the game ended without its quit: $(tail -5 "$scratch/ending.log")"
}

# newest TEXT: the highest store number that follows TEXT in the ending, or nothing.
newest() { sed -n "s/.*$1 \\([0-9]*\\).*/\\1/p" "$scratch/ending.log" | sort -n | tail -1; }

# Whatever the ending handed over is on the disk.
all_stored() {
    local handed last_stored
    handed=$(newest "handed over as store") last_stored=$(newest "Store")
    [ "${last_stored:-0}" -ge "${handed:-0}" ] || fail "store $handed was handed over, but ${last_stored:-none} was the last on the disk"
}

# Destroys the window of each of TRIES games the moment it exists, or while the game loads.
destroy_early() {
    local try window
    for ((try = 1; try <= tries; ++try)); do
        rm -rf "$data"
        start_game
        [ "$end" = appear ] || hear "starting the ad service" # Halfway through what the game loads.
        drain_game
        window=''
        until [ -n "$window" ]; do
            window=$(xdotool search --pid "$game" 2>/dev/null | head -1) || kill -0 "$game" || fail "try $try: ended at once"
        done
        xdotool windowclose "$window" 2>/dev/null || true # Gone already, once in a while.
        ends_with 0 || fail "try $try"
        ! grep -q "X Error\|cannot open a window" "$scratch/ending.log" || fail "try $try: $(cat "$scratch/ending.log")"
        all_stored
    done
}

start_display
case $end in
    refused)
        mkdir -p "$data"
        exec {lock}<"$data"
        flock --nonblock $lock || fail "the data folder was in use already"
        box_of "another game is already using the data folder" term --data-dir "$data"
        exit 0
        ;;
    unstartable)
        mkdir -p "$(dirname "$data")"
        echo "not a folder" >"$data"
        box_of "$data" button --data-dir "$data"
        exit 0
        ;;
    tableless)
        cp -r "$(dirname "$game_program")/../share/brak" "$scratch/resources"
        : >"$scratch/resources/Data/data"
        box_of "Data/data" button --data-dir "$data" --resources "$scratch/resources"
        exit 0
        ;;
    appear | loading)
        destroy_early
        exit 0
        ;;
    unshown)
        kill -STOP "$manager"
        start_game
        until xdotool search --pid "$game" >/dev/null 2>&1; do kill -0 "$game" || fail "the game ended at once"; done
        drain_game
        kill -TERM "$game"
        ends_with 0
        exit 0
        ;;
esac

check_time=$(saved freeSpinCheckTime) level=$(saved_number 1000) gold=$(saved_number 1003)
[ -n "$check_time" ] && [ -n "$level" ] || fail "the data folder holds no save to start from"
slow=${SLOW_SYNC_MS:-600}
[ "$end" != twice ] || slow=600000 # A disk that does not come back in the time of the test.
SLOW_SYNC_MS=$slow start_game
hear "load all"
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -1)
xdotool mousemove --window "$window" 270 600 mousedown 1
hear "selectedIndex :1" # The home page gave way to the run's.
xdotool mouseup 1

case $end in
    twice)
        kill -TERM "$game"
        hear "app exit!"
        hear "handed over as store"
        kill -TERM "$game"
        drain_game
        code=0
        ends_within $ending_seconds || code=$?
        [ $code -eq 143 ] || fail "the game ended with $code, not by the second SIGTERM"
        [ "$(saved_number 1000)" = "$level" ] || fail "the save has level $(saved_number 1000), not $level"
        exit 0
        ;;
esac

drain_game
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
ends_with $expected_code
[ -n "$(newest "handed over as store")" ] || fail "the game's end handed nothing over"
all_stored
if [ $expected_code -eq 1 ]; then
    # After a lost display the game's own save is on the disk before the quit begins, which may end on the display.
    before_quit() { sed -n "/app exit!/q; s/.*$1 \\([0-9]*\\).*/\\1/p" "$scratch/ending.log" | sort -n | tail -1; }
    handed=$(before_quit "handed over as store") last_stored=$(before_quit "Store")
    [ -n "$handed" ] && [ "${last_stored:-0}" -ge "$handed" ] || fail "the game's save was not on the disk before its quit"
fi
[ "$(saved freeSpinCheckTime)" != "$check_time" ] || fail "the end did not save: the check time is still $check_time"
[ "$(saved_number 1000)" = "$level" ] || fail "the save has level $(saved_number 1000), not $level"
[ "$(saved_number 1003)" = "$gold" ] || fail "the save has $(saved_number 1003) gold, not $gold"
