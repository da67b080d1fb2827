#!/usr/bin/env bash
# Lets the bot play two hours of game time on a fresh data folder, and prints every ten game minutes
# the live objects, the objects that rest in pools and the driver's resident memory.
# usage: tools/long-run.sh [SEED [GAME_MINUTES [BUILD_FOLDER]]]
set -euo pipefail
seed=${1:-1} minutes=${2:-120}
driver=${3:-$(dirname "$0")/../build}/bin/kitchen-driver
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

coproc game { exec "$driver" --seed "$seed" --data-dir "$data" 2>"$data/driver.log"; }
# shellcheck disable=SC2154 # coproc sets it
pid=$game_PID
ask() {
    echo "$1" >&"${game[1]}"
    read -r answer <&"${game[0]}"
    [[ $answer == '{"ok":true'* ]] || { echo "$1: $answer" >&2; exit 1; }
}
field() { grep -o "\"$1\":[0-9]*" <<<"$answer" | cut -d: -f2; }

printf '%s\t%s\t%s\t%s\t%s\n' minute objects pooled 'VmRSS MB' errors
for ((minute = 10; minute <= minutes; minute += 10)); do
    ask "bot $((10 * 60 * 60))"
    ask state
    rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
    printf '%d\t%d\t%d\t%s\t%d\n' "$minute" "$(field objects)" "$(field pooled)" "$rss" "$(field errors)"
done
