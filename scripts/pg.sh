#!/usr/bin/env bash
# A private PostgreSQL cluster holding the ERP database stand-in (erp/*.sql).
#
#   pg.sh start DIR   stop whatever cluster was left in DIR, create a fresh one,
#                     load erp/ into the database "torel" and write a new role
#                     password to DIR/role-password (0600, root only)
#   pg.sh stop DIR    stop the cluster and remove DIR
#   pg.sh env DIR     print the client environment for DIR
#
# The server runs as the postgres user (initdb refuses root), listens on a
# socket in DIR only, and trades durability for speed: it holds test data.
set -euo pipefail
SCRIPT_NAME=pg.sh
# shellcheck source=lib/daemon.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/daemon.sh"

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The package test gives the installed loader, with the SQL it installed.
ERP_LOADER=${ERP_LOADER:-$ROOT/scripts/erp-load.sh}

as_postgres() {
  runuser -u postgres -- "$@"
}

# DIR is wiped: refuse a folder that holds anything but a cluster of ours.
check_wipeable() {
  local dir=$1
  [[ -e $dir ]] || return 0
  [[ -d $dir ]] || die "$dir is not a folder"
  [[ -z $(ls -A "$dir") || -f $dir/data/PG_VERSION || -f $dir/initdb.log ]] ||
    die "refusing to remove $dir: it does not hold a cluster made by pg.sh"
}

# True when pid is a live (not zombie) postmaster of the data folder: a stale
# postmaster.pid may name a process that is gone, a zombie, or someone else's.
is_postmaster_of() {
  local pid=$1 data=$2 state
  [[ $pid =~ ^[0-9]+$ && -r /proc/$pid/stat ]] || return 1
  state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo X)
  [[ $state != Z && $state != X ]] || return 1
  tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$data"
}

stop_cluster() {
  local dir=$1 data=$1/data pid
  [[ -f $data/postmaster.pid ]] || return 0
  pid=$(head -n 1 "$data/postmaster.pid" 2>/dev/null || true)
  is_postmaster_of "$pid" "$data" || return 0
  if as_postgres "$PG_BIN/pg_ctl" -D "$data" -m immediate -w -t 5 stop >/dev/null 2>&1; then
    return 0
  fi
  # A killed postmaster can linger as a zombie, which pg_ctl takes for a
  # running server: kill it by its pid and only wait for it to stop running.
  kill -KILL "$pid" 2>/dev/null || true
  wait_gone "$pid" || die "the server of $dir (pid $pid) does not stop"
}

start() {
  local dir=$1 data=$1/data log=$1/server.log
  check_dir "$dir"
  command -v runuser >/dev/null || die "runuser is missing"
  [[ -x $PG_BIN/initdb ]] || die "PostgreSQL 15 is not installed in $PG_BIN"

  check_wipeable "$dir"
  stop_cluster "$dir"
  rm -rf "$dir"
  mkdir -p "$dir"
  chown postgres:postgres "$dir"
  chmod 700 "$dir"

  if ! as_postgres "$PG_BIN/initdb" -D "$data" -U postgres -A trust -E UTF8 \
    --locale=C.UTF-8 --no-sync --no-instructions >"$dir/initdb.log" 2>&1; then
    tail -n 20 "$dir/initdb.log" >&2
    die "initdb failed"
  fi
  cat >>"$data/postgresql.conf" <<EOF

# private test cluster
listen_addresses = ''
unix_socket_directories = '$dir'
fsync = off
synchronous_commit = off
full_page_writes = off
EOF

  if ! as_postgres "$PG_BIN/pg_ctl" -D "$data" -l "$log" -w -t 30 start >/dev/null 2>&1; then
    echo "pg.sh: the server did not start; end of $log:" >&2
    tail -n 30 "$log" >&2 || true
    exit 1
  fi

  # A fresh role password, written by the loader (0600, root only).
  if ! PSQL=$PG_BIN/psql "$ERP_LOADER" "$dir/role-password" -h "$dir" -U postgres \
    >"$dir/load.log" 2>&1; then
    tail -n 30 "$dir/load.log" >&2
    die "loading the ERP stand-in into torel failed (see $dir/load.log)"
  fi
}

stop() {
  local dir=$1
  check_dir "$dir"
  check_wipeable "$dir"
  stop_cluster "$dir"
  rm -rf "$dir"
}

[[ $# -eq 2 ]] || usage
case $1 in
  start) start "$2" ;;
  stop) stop "$2" ;;
  env)
    check_dir "$2"
    printf 'export PGHOST=%q PGUSER=operador PGDATABASE=torel TOREL_ROLE_PASSWORD_FILE=%q\n' \
      "$2" "$2/role-password"
    ;;
  *) usage ;;
esac
