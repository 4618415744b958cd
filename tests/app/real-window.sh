# real-window.sh GAME DATA_DIR: one press of the mouse starts a run and steers off the edge. Needs a display.
set -euo pipefail

"$1" --data-dir "$2" &
game=$!
trap 'kill $game 2>/dev/null' ERR

wait_for_log() {
    until grep -qs "$2" "$1/brak.log"; do
        kill -0 $game
        sleep 0.1
    done
}

wait_for_log "$2" "load all"
window=$(xdotool search --sync --onlyvisible --pid $game)
xdotool mousemove --window "$window" 270 600 mousedown 1 sleep 0.2 mousemove --window "$window" 500 600
wait_for_log "$2" "player dead"
xdotool mouseup 1

kill -TERM $game
wait $game
