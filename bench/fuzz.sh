#!/usr/bin/env bash
# The fuzz targets run for longer: every target for SECONDS (default 600) at once,
# from the game files of the test build (build/test/game, made by ./test.sh).
#   bench/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
exec fuzz/run.sh build/test/game -max_total_time="${1:-600}" -print_final_stats=1
