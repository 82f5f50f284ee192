#!/usr/bin/env bash
# Runs one SQL test of the ERP stand-in with psql, connected as the operator
# through the PG* environment of the test cluster. A test fails by raising an
# error, which stops psql (ON_ERROR_STOP).
#
# psql variables given to the tests: role_password (from the file named by
# TOREL_ROLE_PASSWORD_FILE; never printed) and superuser (for \connect).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $# -eq 1 ]] || { echo "usage: run.sh FILE.sql" >&2; exit 2; }
file=$here/$1
[[ -r $file ]] || { echo "run.sh: no test file $file" >&2; exit 2; }
[[ -n ${TOREL_ROLE_PASSWORD_FILE:-} && -r $TOREL_ROLE_PASSWORD_FILE ]] ||
  { echo "run.sh: TOREL_ROLE_PASSWORD_FILE does not name a readable file" >&2; exit 1; }

password=$(<"$TOREL_ROLE_PASSWORD_FILE")
exec psql -X -q -v ON_ERROR_STOP=1 \
  -v role_password="$password" \
  -v superuser="${PRELABEL_PGSUPERUSER:-postgres}" \
  -f "$file"
