#!/usr/bin/env bash
# Measures the game in a real window under Xvfb, drawn without a graphics card: how soon the first
# picture comes against an empty SDL program, the share of a core on a still screen and when
# minimised, the longest frame of a run, the peak memory of a session, and the frames of merge
# chains in a window.
# usage: tools/window-figures.sh [BUILD_FOLDER]
set -euo pipefail
# On a screen of this size the game's window opens at 540x960.
[[ -n ${UNDER_XVFB:-} ]] ||
    exec env -u WAYLAND_DISPLAY UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1280x1067x24' "$0" "$@"

bin=$(cd "${1:-$(dirname "$0")/../build}" && pwd)/bin
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANGUAGE=
pid=
trap '[[ -n $pid ]] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The log may not be there yet when the game has only just been started.
first_picture_ms() { sed -n 's/.*The first picture is shown \([0-9]*\) ms.*/\1/p' "$1" 2>/dev/null; }
first_art_ms() { sed -n 's/.*The first picture of art is shown \([0-9]*\) ms.*/\1/p' "$1" 2>/dev/null; }

# Information lines, the first picture's among them, are printed only for developers.
echo '{"useDebugControls": true}' >"$work/verbose.json"

# start_game NAME: starts the game on a data folder of its own and waits for the splash's art.
start_game() {
    "$bin/tarvo-kitchen" --data-dir "$work/$1" --seed 1 --settings "$work/verbose.json" \
        2>"$work/$1.log" &
    pid=$!
    until [[ -n $(first_art_ms "$work/$1.log") ]]; do
        kill -0 $pid 2>/dev/null || { cat "$work/$1.log" >&2; exit 1; }
        sleep 0.05
    done
}

stop_game() {
    kill -TERM $pid
    wait $pid || true
    pid=
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# share_of_core SECONDS: the percentage of one core that the game used over that time.
share_of_core() {
    local before
    before=$(cpu_ticks)
    sleep "$1"
    awk -v ticks=$(($(cpu_ticks) - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" \
        'BEGIN { printf "%.1f", 100 * ticks / hz / s }'
}

window() { xdotool search --onlyvisible --name '^Tarvo Kitchen$' | head -n 1; }

# The empty program and the game take turns, so that both meet the same load of the machine.
for run in 1 2 3 4 5; do
    "$bin/kitchen-empty-window" 2>&1 | sed -n 's/.* shown \([0-9]*\) ms.*/\1/p' >>"$work/empty"
    start_game "start$run"
    stop_game
    first_picture_ms "$work/start$run.log" >>"$work/plain"
    first_art_ms "$work/start$run.log" >>"$work/art"
done
echo "first picture, empty SDL program: $(median <"$work/empty") ms (median of 5)"
echo "first picture, the game: $(median <"$work/plain") ms, its splash's art $(median \
    <"$work/art") ms (medians of 5)"

# prepare_player NAME [COMMAND...]: a player who has been through the consent and the tutorial and
# has had today's gift, so that Play leads straight into a run. The commands come first.
prepare_player() {
    local name=$1
    shift
    printf '%s\n' "$@" 'frames 200' 'click btnXX_Y' 'frames 200' 'click btnPlay' 'frames 300' \
        'bot 1800' | "$bin/kitchen-driver" --data-dir "$work/$name" --now "$(date +%s)" \
        >/dev/null 2>&1
}
prepare_player still

# click X Y: a click at that percentage of the window's width and height.
click() {
    local width height
    read -r width height < <(xdotool getwindowgeometry "$(window)" |
        sed -n 's/.*Geometry: //p' | tr x ' ')
    xdotool mousemove --window "$(window)" $((width * $1 / 100)) $((height * $2 / 100)) click 1
}

# The pause dialog stands still over a paused board.
start_game still
sleep 3
click 50 79
# The back key pauses the run only once the scene change into it and its loading card are over,
# which can take 3 s in a window without a graphics card.
sleep 5
xdotool key Escape
sleep 2
echo "share of a core, pause dialog: $(share_of_core 10) %"
# A minimised window is unmapped; without a window manager, unmapping is what is left to do.
xdotool windowunmap "$(window)"
sleep 2
echo "share of a core, minimised: $(share_of_core 10) %"
stop_game

# longest_frame LOG FROM [UNTIL]: the longest of the frames that the game logged after the first
# line that matches FROM and before the next that matches UNTIL.
longest_frame() {
    awk -v from="$2" -v until="${3:-a^}" '
        !on && $0 ~ from { on = 1; next }
        on && $0 ~ until { exit }
        on && match($0, /A frame took [0-9]+ ms/) {
            ms = substr($0, RSTART + 13, RLENGTH - 16) + 0
            if (ms > most) most = ms
        }
        END { print most ? most " ms" : "none over 25 ms" }' "$1"
}

# A run down the middle column: the guest comes in, crates merge and combine, the stack reaches
# the red line and the run ends. The game logs each frame over 25 ms; the run begins as the
# loading card starts to lift, and the frames behind the card are given apart. The pointers that
# would hold up the taps have been seen.
prepare_player run 'set _TUTORIAL__LEVEL_UP 1' 'set _TUTORIAL__SHOP 1'
start_game run
sleep 3
click 50 79
sleep 5
for _ in $(seq 30); do
    click 50 52
    sleep 0.5
done
stop_game
echo "longest frame of a run: $(longest_frame "$work/run.log" 'closingDelay'), behind its loading" \
    "card $(longest_frame "$work/run.log" 'PanelGame\] OnAwake' 'closingDelay')"

# A session of random taps: consent, title, tutorial and play, as far as the taps get.
start_game session
for _ in $(seq 600); do
    xdotool mousemove --window "$(window)" $((RANDOM % 540)) $((RANDOM % 960)) click 1
    sleep 0.1
done
echo "peak memory of a minute of random taps: $(awk '/VmHWM/ { print int($2 / 1024) }' \
    "/proc/$pid/status") MiB"
stop_game

echo "merge chains in a window (kitchen-bench):"
"$bin/kitchen-bench" --benchmark_filter=Play 2>/dev/null | grep -o 'window[A-Za-z0-9]*=[0-9.]*'
