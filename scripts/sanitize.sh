#!/usr/bin/env bash
# Checking builds with the compiler's sanitizers, each in a folder of its own.
#   bash scripts/sanitize.sh address   # AddressSanitizer + UndefinedBehaviorSanitizer,
#                                      # the whole test suite (build-asan/)
#   bash scripts/sanitize.sh thread    # ThreadSanitizer, the label engine's tests (build-tsan/)
# Extra arguments go to ctest. Any report fails the test that caused it; the
# report is in the test's output (build-*/Testing/Temporary/LastTest.log).
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-address}"; shift || true
bash scripts/install-deps.sh >/dev/null

case "$kind" in
  address)
    build=build-asan; sanitize="address,undefined"; targets=(all); select=() ;;
  thread)
    # Only what the engine's tests need is built. The tests that reach a
    # network printer by name (the network printer tests, the port check, the
    # engine's texts in each language) are left out: glibc's getaddrinfo_a resolves names on a thread that glibc
    # starts by itself, unseen by ThreadSanitizer, which then crashes in it.
    build=build-tsan; sanitize="thread"; targets=(tests_labels)
    select=(-L '^labels$' -E '^(Network(Port|Job)|PortCheck|EngineLanguage)\.') ;;
  *) echo "usage: $0 address|thread [ctest arguments]" >&2; exit 2 ;;
esac

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRELABEL_SANITIZE="$sanitize" "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

supp="$PWD/scripts/sanitizers"
export QT_QPA_PLATFORM=offscreen
# Leaks are looked for too; what the system's own libraries keep for the
# process's lifetime is listed in the suppressions, nothing of ours.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
export TSAN_OPTIONS="second_deadlock_stack=1:suppressions=$supp/tsan.supp"
ctest --test-dir "$build" --output-on-failure --timeout 900 "${select[@]}" "$@"
