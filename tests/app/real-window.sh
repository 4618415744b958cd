# real-window.sh GAME DATA_DIR END: one press of the mouse starts a run and steers off the edge. Then the save is taken
# away, so that only one written at the end can be there, and the game is ended by SIGTERM (END "term") or by its
# window being destroyed from outside (END "destroy"). Needs a display.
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
sleep 2  # The fail page has been saved by then.
rm "$2/preferences.json"

if [ "$3" = destroy ]; then xdotool windowclose "$window"; else kill -TERM $game; fi
wait $game
