#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display.
set -euo pipefail
source "$(dirname "$0")/tools/build.sh"

folder=build
options=()
case "${1:-}" in
    --sanitize)
        folder=build-sanitize
        options=(-DTARVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Sanitize)
        shift
        ;;
    --help)
        echo "usage: $0 [--sanitize] [CTEST_OPTION...]"
        exit
        ;;
esac

install_packages
build "$folder" all "${options[@]}"
exec ctest --test-dir "$root/$folder" --parallel "$(job_count)" --timeout 600 \
    --no-tests=error --output-on-failure --progress "$@"
