# Shared by the scripts that run private servers for the demo and the tests
# (pg.sh, cups.sh). Source it after setting SCRIPT_NAME.

die() {
  echo "$SCRIPT_NAME: $*" >&2
  exit 1
}

usage() {
  echo "usage: $SCRIPT_NAME start|stop|env DIR" >&2
  exit 2
}

# The server's socket lives in DIR and its path must fit in sun_path.
check_dir() {
  local dir=$1
  [[ $dir == /* ]] || die "DIR must be an absolute path: $dir"
  [[ $dir != / ]] || die "refusing to use / as DIR"
  ((${#dir} <= 90)) || die "DIR is too long for a socket path (${#dir} > 90): $dir"
}

# Waits (bounded) until a process is gone or only a zombie is left of it.
wait_gone() {
  local pid=$1 i state
  for ((i = 0; i < 200; i++)); do
    [[ -r /proc/$pid/stat ]] || return 0
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo X)
    [[ $state == Z || $state == X ]] && return 0
    sleep 0.05
  done
  return 1
}
