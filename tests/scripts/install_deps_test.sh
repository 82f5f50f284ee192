#!/usr/bin/env bash
# install-deps.sh on a machine where every package is in place and the
# system's PostgreSQL cluster and cupsd run: the script must leave them be.
# The system's tools are stand-ins that record each call, so the machine's own
# services are never touched by the test itself.
set -euo pipefail

script="$1"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
calls="$stubs/calls"
: >"$calls"

record() { # name, then what the stand-in prints
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$calls" "${2:-}" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
record dpkg-query "printf 'install ok installed'"
record pg_lsclusters "echo '15 main 5432 online postgres /var/lib/postgresql/15/main /var/log/pg.log'"
for tool in pg_ctlcluster pg_ctl apt-get systemctl service invoke-rc.d cupsctl; do
  record "$tool"
done

PATH="$stubs:$PATH" bash "$script"

if grep -Ev '^dpkg-query ' "$calls"; then
  echo "install-deps.sh touched the machine's services or packages (above)" >&2
  exit 1
fi
echo "install-deps.sh left the machine's services alone"
