#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds the test build (sanitizers on)
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-packages.sh
install_packages test
build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVORLASK_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# Every loader's fuzz target, a fixed number of runs each.
fuzz/run.sh "$build/game" -runs=400
