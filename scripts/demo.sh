#!/usr/bin/env bash
# Builds the project and starts the demo ERP database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
bash scripts/pg.sh start /tmp/plpg-demo
echo "Demo database running. Connect with:"
echo "  $(bash scripts/pg.sh env /tmp/plpg-demo) && psql"
