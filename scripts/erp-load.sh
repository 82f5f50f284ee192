#!/usr/bin/env bash
# Loads the ERP database stand-in (the SQL files of ../erp, in name order) into
# a new database "torel" of a PostgreSQL 15 server with orafce, as a superuser.
#
#   erp-load.sh PASSWORD_FILE [PSQL_OPTION...]
#
# PSQL_OPTION... reach psql as given (-h HOST, -p PORT, -U SUPERUSER), and so
# does the PG* environment. The application role's password is read from
# PASSWORD_FILE, or drawn at random and written there (mode 0600) when the file
# does not exist; the module reads it from there ([database] rolePasswordFile).
set -euo pipefail
SCRIPT_NAME=$(basename "$0")

die() {
  echo "$SCRIPT_NAME: $*" >&2
  exit 1
}

[[ $# -ge 1 && $1 != -* ]] || {
  echo "usage: $SCRIPT_NAME PASSWORD_FILE [PSQL_OPTION...]" >&2
  exit 2
}
password_file=$1
shift
sql_dir=$(cd "$(dirname "$(readlink -f "$0")")/../erp" && pwd)
export LC_COLLATE=C # the files load in byte order of their names
# A server that does not answer ends the load, not hangs it.
export PGCONNECT_TIMEOUT=${PGCONNECT_TIMEOUT:-10}
psql_cmd=("${PSQL:-psql}" -X -q -v ON_ERROR_STOP=1 "$@")

# 29 characters of A-Z and 0-9, drawn without modulo bias.
random_password() {
  local alphabet=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 out='' b
  while ((${#out} < 29)); do
    for b in $(od -An -tu1 -N64 /dev/urandom); do
      ((b < 252)) || continue
      out+=${alphabet:b % 36:1}
      ((${#out} < 29)) || break
    done
  done
  printf '%s' "$out"
}

compgen -G "$sql_dir/*.sql" >/dev/null || die "no SQL files in $sql_dir"
if [[ ! -e $password_file ]]; then
  (umask 077 && random_password >"$password_file") || die "cannot write $password_file"
fi
[[ -r $password_file ]] || die "cannot read $password_file"
# The module refuses a password file that others can read; so does its loader.
[[ $(stat -c %a "$password_file") =~ ^[0-7]00$ ]] ||
  die "$password_file can be read by others: chmod 600 it"
pw=$(<"$password_file")
[[ -n $pw ]] || die "$password_file is empty"

"${psql_cmd[@]}" -d postgres -c "CREATE DATABASE torel" || die "could not create the database torel"

# The password reaches psql through its environment, never its command line.
files=()
for f in "$sql_dir"/*.sql; do files+=(-f "$f"); done
station=$(uname -n | tr '[:lower:]' '[:upper:]')
PRELABEL_ROLE_PASSWORD=$pw "${psql_cmd[@]}" -d torel -v estacao="$station" \
  -c '\getenv role_password PRELABEL_ROLE_PASSWORD' "${files[@]}" ||
  die "loading $sql_dir into torel failed"
