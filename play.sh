#!/usr/bin/env bash
# Sets up a fresh Debian machine (as root), builds the game and plays it in a window.
# "./play.sh setup" runs the sound-card setup in the window instead.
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
if [ "${1:-}" = setup ]; then
  exec ./pcrun setup.ovp
fi
if [ -x vorlask ]; then
  exec ./pcrun --cd disc vorlask
fi
# Until the launcher is built, play the stage that is: stage 5 with effects and MIDI music.
exec ./pcrun --cd disc stage5.ovp STAGE5 SOUNDBLASTER MIDI NOTCONT
