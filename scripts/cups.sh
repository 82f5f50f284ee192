#!/usr/bin/env bash
# A private CUPS daemon whose queues write every job to a file, for the tests
# of the spooler paths.
#
#   cups.sh start DIR   stop whatever daemon was left in DIR, create a fresh
#                       one listening on DIR/cups.sock with the raw queues
#                       Zebra_Linha1 (the default), GENERIC_Text_Only, Outra
#   cups.sh stop DIR    stop the daemon and remove DIR
#   cups.sh env DIR     print the client environment for DIR
#
# Each job's bytes land unchanged in DIR/jobs/<queue>/<job-id>; a job file
# appears only once it is complete. Clients find the daemon through
# CUPS_SERVER=DIR/cups.sock. Never run cupsctl against it: it rewrites the
# configuration with the system's defaults.
set -euo pipefail
SCRIPT_NAME=cups.sh
# shellcheck source=lib/daemon.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/daemon.sh"

CUPSD=${CUPSD:-/usr/sbin/cupsd}
SYSTEM_SERVERBIN=${SYSTEM_SERVERBIN:-/usr/lib/cups}
QUEUES=(Zebra_Linha1 GENERIC_Text_Only Outra)
DEFAULT_QUEUE=Zebra_Linha1

stop_daemon() {
  local dir=$1 pid
  [[ -f $dir/cupsd.pid ]] || return 0
  pid=$(cat "$dir/cupsd.pid" 2>/dev/null || true)
  [[ $pid =~ ^[0-9]+$ ]] || return 0
  # Only a cupsd started for this folder: a recycled pid must not be killed.
  if [[ -r /proc/$pid/cmdline ]] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "-c $dir/cupsd.conf"; then
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_gone "$pid"; then
      kill -KILL "$pid" 2>/dev/null || true
      wait_gone "$pid" || die "the daemon of $dir (pid $pid) does not stop"
    fi
  fi
  rm -f "$dir/cupsd.pid"
}

write_config() {
  local dir=$1
  mkdir -p "$dir"/{spool,spool/tmp,cache,state,log,jobs,serverbin/backend}
  chmod 0755 "$dir" "$dir/jobs"
  chmod 0710 "$dir/spool"
  chmod 1770 "$dir/spool/tmp"

  # The system's filters and backends, plus the capture backend.
  local entry
  for entry in "$SYSTEM_SERVERBIN"/*; do
    [[ $(basename "$entry") == backend ]] && continue
    ln -s "$entry" "$dir/serverbin/$(basename "$entry")"
  done
  for entry in "$SYSTEM_SERVERBIN"/backend/*; do
    ln -s "$entry" "$dir/serverbin/backend/$(basename "$entry")"
  done

  # Mode 0700 makes cupsd run the backend as root, so it can write into DIR.
  cat >"$dir/serverbin/backend/capture" <<'EOF'
#!/bin/sh
# capture:/folder - writes each job's bytes to /folder/<queue>/<job-id>.
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Job capture"'
  exit 0
fi
folder=${DEVICE_URI#capture:}
queue=${PRINTER:-unknown}
mkdir -p "$folder/$queue" || exit 1
tmp="$folder/$queue/.$1.part"
if [ $# -ge 6 ]; then
  cat "$6" >"$tmp" || exit 1
else
  cat >"$tmp" || exit 1
fi
mv "$tmp" "$folder/$queue/$1"
EOF
  chmod 0700 "$dir/serverbin/backend/capture"

  cp /etc/cups/raw.types /etc/cups/raw.convs "$dir/" 2>/dev/null || true

  cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
ServerBin $dir/serverbin
DataDir /usr/share/cups
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
SystemGroup root
EOF

  cat >"$dir/cupsd.conf" <<EOF
LogLevel warn
Listen $dir/cups.sock
Browsing No
DefaultAuthType None
WebInterface No
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
}

# lpstat -r exits 0 either way; only its text tells.
scheduler_up() {
  [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]]
}

start() {
  local dir=$1 i queue
  check_dir "$dir"
  [[ -x $CUPSD ]] || die "cupsd is missing ($CUPSD)"
  command -v lpadmin >/dev/null || die "lpadmin is missing"

  stop_daemon "$dir"
  rm -rf "$dir"
  write_config "$dir"

  "$CUPSD" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"

  export CUPS_SERVER=$dir/cups.sock
  for ((i = 0; i < 200; i++)); do
    scheduler_up && break
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || {
      cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
      die "cupsd exited at start"
    }
    sleep 0.05
  done
  scheduler_up || die "cupsd does not answer on $CUPS_SERVER"

  for queue in "${QUEUES[@]}"; do
    lpadmin -p "$queue" -E -v "capture:$dir/jobs" || die "could not create the queue $queue"
  done
  lpadmin -d "$DEFAULT_QUEUE" || die "could not make $DEFAULT_QUEUE the default"
}

stop() {
  local dir=$1
  check_dir "$dir"
  stop_daemon "$dir"
  rm -rf "$dir"
}

[[ $# -eq 2 ]] || usage
case $1 in
  start) start "$2" ;;
  stop) stop "$2" ;;
  env)
    check_dir "$2"
    printf 'export CUPS_SERVER=%q PRELABEL_CUPS_DIR=%q\n' "$2/cups.sock" "$2"
    ;;
  *) usage ;;
esac
