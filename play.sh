#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds the game and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display to open a window on (DISPLAY is not set)." >&2
  exit 1
fi
source scripts/setup-packages.sh
install_packages play
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORLASK_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
cd "$build/game"
exec ./pcrun vorlask
