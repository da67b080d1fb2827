#!/usr/bin/env bash
# Lets the monkey play many seeds, and names those that fail.
# usage: tools/soak.sh [SEEDS [GAME_SECONDS [BUILD_FOLDER]]]
set -euo pipefail
export TARVO_MONKEY_SECONDS=${2:-600} tests=${3:-$(dirname "$0")/../build}/bin/flows_tests

play() {
    local output
    output=$(TARVO_MONKEY_SEED=$1 "$tests" --gtest_filter='Seeds/MonkeyTest.*/0' 2>&1) && return
    echo "== TARVO_MONKEY_SEED=$1"
    grep -v '^Log:' <<<"$output" | sed -n '/RUN/,$p' | head -n 16
    return 1
}
export -f play

seq "${1:-200}" | xargs -P "$(nproc)" -I{} bash -c 'play {}'
echo "Every seed passed."
