#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the game with the given options.
set -euo pipefail
source "$(dirname "$0")/tools/build.sh"

install_packages
build build programs
exec "$root/build/bin/tarvo-kitchen" "$@"
