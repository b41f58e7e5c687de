#!/usr/bin/env bash
# Builds the fuzz targets (clang, in build/fuzz) and runs every one of them at
# once, from seeds made of the generated game files.
#   fuzz/run.sh GAME_FOLDER [libFuzzer option...]
# test.sh gives a fixed number of runs (-runs=N); bench/README.md tells how to
# run them for longer. A finding fails the run: its input is kept as
# build/fuzz/findings/<target>-crash-..., and its report is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "$1")
shift
build=$PWD/build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLASK_SANITIZE=ON \
  -DVORLASK_FUZZ=ON -DVORLASK_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz
targets="$build/fuzz"
work="$build/fuzz-work"
rm -rf "$work"
mkdir -p "$work" "$build/findings"

# seeds TARGET: the target's seed folder, filled from the game files. A new
# target (fuzz/CMakeLists.txt) adds its case here.
seeds() {
  local dir="$work/$1/seeds"
  mkdir -p "$dir" "$work/$1/corpus"
  case "$1" in
    sprite) cp "$game"/*.qva "$dir" ;;
    palette) cp "$game"/*.cpt "$dir" ;;
    voice) cp "$game"/*.wvz "$dir" ;;
    midi) cp "$game"/*.mdz "$game"/*.cvz "$dir" ;;
    fm)
      # The song's length (4 bytes, low byte first), the song, then a bank.
      local song bank
      for song in "$game"/*.rlz; do
        bank="$game/$(basename "$song" .rlz | sed 's/-.*//; s/^boss/stage/').rbz"
        [ -f "$bank" ] || bank="$game/stage5.rbz"
        { perl -e 'print pack("V", -s $ARGV[0])' "$song"; cat "$song" "$bank"; } >"$dir/$(basename "$song")"
      done
      ;;
    config) cp "$game"/*.cfg "$dir" ;;
    layer) cp "$game"/*.map "$dir" ;;
    layer1) cp "$game"/stage1*.map "$dir" ;;
    layer4) cp "$game"/stage4-*.map "$dir" ;;
    state | state1 | state4)
      # Three layer positions and the score (4 bytes each, low byte first), then
      # the 22 ship words: a fresh start and a continued one well into the map.
      perl -e 'print pack("V4 v22", 0, 0, 0, 0, (0) x 22)' >"$dir/new"
      perl -e 'print pack("V4 v22", 400, 900, 1200, 123456, 30, 60, 3, (0) x 19)' >"$dir/continued"
      ;;
    disc) cp "$game"/disc/disc.txt "$dir" ;;
    delta)
      # The header and the first frames of each clip: a play of a few frames
      # that then finds the file cut short.
      local clip
      for clip in "$game"/rosk?.qva "$game"/title.qva; do head -c 80000 "$clip" >"$dir/$(basename "$clip")"; done
      ;;
    flic) head -c 100000 "$game"/jov.qva >"$dir/jov.qva" ;;
    demo) cp "$game"/mdemo2.dmo "$dir" ;;
    records)
      # The default table: seven scores (4 bytes, low byte first), names and stages.
      perl -e 'print pack("(V a3 C)7", 4000, "QVA", 3, 3500, "QVA", 3, 3000, "QVA", 2, 2500, "QVA", 2,
        2000, "QVA", 2, 1500, "QVA", 1, 1000, "QVA", 1)' >"$dir/default"
      ;;
    keyscript)
      printf '# a tap holds a key for 100 ms\n1000 tap A\n2000 down Up\n2200 up Up\n3000 down Esc\n' >"$dir/keys"
      printf '0 down Alt\n500 tap F1\n900 tap Enter\n950 up Alt\n' >"$dir/fire"
      ;;
  esac
  echo "$dir"
}

pids=()
for exe in "$targets"/*_fuzz; do
  name=$(basename "$exe" _fuzz)
  dir=$(seeds "$name")
  # An input that runs a minute is a hang, and a finding.
  (cd "$work/$name" && VORLASK_FUZZ_GAME="$game" "$exe" -timeout=60 "$@" \
    -artifact_prefix="$build/findings/$name-" "$work/$name/corpus" "$dir" >log 2>&1) &
  pids+=("$!:$name")
done

failed=0
for p in "${pids[@]}"; do
  if ! wait "${p%%:*}"; then
    name=${p#*:}
    echo "fuzz: $name found a fault:"
    sed -n '/ERROR: /,/^SUMMARY/p; /Test unit written/p' "$work/$name/log" | head -n 40
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "fuzz: no findings in $(ls "$targets"/*_fuzz | wc -l) targets"
exit "$failed"
