#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a while.
#   bash scripts/fuzz.sh                 # 5 seconds each (part of scripts/test.sh)
#   bash scripts/fuzz.sh --seconds 600   # the long run
#   bash scripts/fuzz.sh --seconds 60 fuzz_criteria fuzz_search
# The seeds in fuzz/corpus/<target> are copied to build-fuzz/corpus/<target>,
# where what a run finds is kept for the next run. A failing input is written
# to build-fuzz/crashes/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=5
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DPRELABEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_all -j"$(nproc)"

if [ "${#targets[@]}" -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

export QT_QPA_PLATFORM=offscreen
# A run stops at the first fault; leaks count as faults too.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$t" ] && cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$build/$t.log"
  if "$build/fuzz/$t" "$corpus" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
       -max_len=4096 -artifact_prefix="$build/crashes/$t-" >"$log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -1 | awk '{print $2}')
    echo "$t ${runs:-0} executions in ${seconds} s"
  else
    echo "$t FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|abort|in: ' "$log" | head -5 || true
    status=1
  fi
done
exit $status
