#!/usr/bin/env bash
# Builds the benchmark and runs it: the label engine's real paths against a
# private PostgreSQL cluster that the benchmark starts and removes, and their
# floor through plain libpq. One line per figure: "name value unit".
#
#   bash scripts/bench.sh [N] [prelabel_bench options]
#
# N labels per scenario (default 2000). Other options (--scale, --summary-rows,
# --per-job, --conninfo, --admin-conninfo, --work-dir) go to the program; see
# build/bench/prelabel_bench --help.
set -euo pipefail
cd "$(dirname "$0")/.."
labels=2000
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  labels=$1
  shift
fi
bash scripts/install-deps.sh >&2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build -j"$(nproc)" --target prelabel_bench >&2
exec build/bench/prelabel_bench --labels "$labels" "$@"
