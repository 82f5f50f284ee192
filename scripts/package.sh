#!/usr/bin/env bash
# Builds the Debian packages prelabel and prelabel-demo from one build tree of
# their own (build-pkg/, or PRELABEL_PKG_BUILD_DIR): installed under /usr,
# configured without the tests, so that it needs the run-time libraries'
# development packages only. Prints the packages' paths.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${PRELABEL_PKG_BUILD_DIR:-build-pkg}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  "${launcher[@]}" >/dev/null
# Proof that such a build looks for none of the tests' packages.
if grep -E '^(GTest_DIR|GTEST_[A-Z_]+|Qt6Test_DIR)[:=]' "$BUILD/CMakeCache.txt" | grep -v NOTFOUND >&2; then
  echo "package.sh: a build without the tests looked for the tests' packages (above)" >&2
  exit 1
fi
cmake --build "$BUILD" -j"$(nproc)" >&2 # standard output lists only the packages
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
ls "$PWD/$BUILD"/*.deb
