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
# The launcher plays the whole game once every program it starts is built.
missing=""
for p in vorlask emsprobe.ovp discscan.ovp logo.ovp jov.ovp rosk.ovp title.ovp stage1.ovp stage2.ovp \
    stage3.ovp stage4.ovp stage5.ovp stage6.ovp continue.ovp best.ovp ending.ovp; do
  [ -x "$p" ] || missing="$missing $p"
done
if [ -z "$missing" ]; then
  exec ./pcrun --cd disc vorlask
fi
# Until then, play the stage that is: stage 5 with effects and MIDI music.
echo "play.sh: not built yet:$missing; playing stage 5 on its own." >&2
exec ./pcrun --cd disc stage5.ovp STAGE5 SOUNDBLASTER MIDI NOTCONT
