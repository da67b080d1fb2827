#!/usr/bin/env bash
# Builds the fuzz targets with clang and lets each run over its corpus for a while, all at once and
# one core each. What crashes, hangs or leaks is left in the findings folder, and fails the run.
# usage: tools/fuzz.sh [--seconds N | --short] [TARGET...]
set -euo pipefail
source "$(dirname "$0")/build.sh"

seconds=600
case "${1:-}" in
    --seconds)
        seconds=$2
        shift 2
        ;;
    --short)
        seconds=5
        shift
        ;;
    --help)
        echo "usage: $0 [--seconds N | --short] [game_status|json|prefs_arrays|settings...]"
        exit
        ;;
esac
targets=("${@:-game_status json prefs_arrays settings}")
read -ra targets <<<"${targets[*]}"

# The longest input and the longest run of one input that make sense for each reader.
declare -A max_len=([game_status]=4096 [json]=16384 [prefs_arrays]=8192 [settings]=8192)
declare -A timeout=([game_status]=2 [json]=5 [prefs_arrays]=5 [settings]=5)

folder=$root/build-fuzz
install_packages
# The tree is kept free of GCC's warnings; clang's further ones do not stop the fuzzing.
build build-fuzz fuzz_targets -DTARVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-19 -DTARVO_WERROR=OFF

# Without it, a finding's stack has no names.
ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-19 llvm-symbolizer | head -n 1 || true)
export ASAN_SYMBOLIZER_PATH

# fuzz TARGET: grows a corpus of its own from the seeds, which stay as they are.
fuzz() {
    local target=$1 corpus=$folder/corpus/$1 findings=$folder/findings/$1/
    mkdir -p "$corpus" "$findings"
    "$folder/bin/${target}_fuzz" "$corpus" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout="${timeout[$target]}" \
        -rss_limit_mb=2048 -artifact_prefix="$findings" -print_final_stats=1 -close_fd_mask=3 \
        >"$folder/$target.log" 2>&1
}

rm -rf "$folder/findings"
pids=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    pids+=($!)
done
failed=0
figures='number_of_executed_units|average_exec_per_sec|slowest_unit_time_sec|peak_rss_mb'
for index in "${!targets[@]}"; do
    target=${targets[index]}
    if wait "${pids[index]}"; then
        result=nothing
    else
        result="a fault: see $folder/findings/$target and $folder/$target.log"
        failed=1
    fi
    echo "$target: $seconds s found $result"
    grep -E "DONE|stat::($figures)" "$folder/$target.log" | sed 's/^/    /'
done
exit $failed
