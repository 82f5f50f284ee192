#!/usr/bin/env bash
# Installs every Debian package that the build, the demo and the tests need.
# Safe to run more than once.
set -euo pipefail
SCRIPT_NAME=install-deps.sh
# shellcheck source=lib/dpkg.sh
source "$(dirname "$0")/lib/dpkg.sh"

packages=(
  build-essential cmake pkg-config clang-format
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-multimedia-dev libgl1-mesa-dev
  libqt6sql6 qt6-translations-l10n
  libpq-dev postgresql-15 postgresql-15-orafce postgresql-contrib
  libcups2-dev cups cups-client cups-bsd
  googletest libgtest-dev libgmock-dev
  xvfb xauth fonts-dejavu-core
  # the label preview: bar codes, the printer font's stand-in, and the tests' bar code reader
  libzint-dev fonts-dejavu-extra libzxing-dev
  poppler-utils
  # the host program worked as an operator would, for the end-to-end test and the demo's pictures:
  # a session bus, the accessibility bus and its Python client, synthetic input, screen pictures
  dbus-daemon at-spi2-core python3-pyatspi xdotool imagemagick
  # the Debian packages: their build (dpkg-shlibdeps), their check and their test's screen
  dpkg-dev lintian
  # the fuzz targets: clang with libFuzzer and the sanitizers' runtimes
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  finish_interrupted_dpkg
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian starts a cluster and a cupsd when the packages install. They are left
# running: the project's own cluster and cupsd are private (their own socket
# folders, no TCP listener), they run beside the system's, and the machine's
# services may hold someone's databases and printers.
exit 0
