#!/usr/bin/env bash
# Builds everything and runs the whole test suite (the tests start their own
# private PostgreSQL cluster and CUPS daemon).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure --timeout 300 "$@"
# A short run of every fuzz target (clang build in build-fuzz/); the long run
# is `bash scripts/fuzz.sh --seconds 600`.
bash scripts/fuzz.sh --seconds "${FUZZ_SECONDS:-5}"
