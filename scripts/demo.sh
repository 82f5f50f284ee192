#!/usr/bin/env bash
# Builds the project, starts the demo ERP database in a private PostgreSQL
# cluster (/tmp/plpg-demo) and opens the pre-label window in the stand-in host
# program. Without a display the host runs under Xvfb, saves a picture of the
# screen to /tmp/prelabel-demo.png after a few seconds and ends by itself.
#
# demo.sh --pictures: takes the README's pictures of the windows into
# docs/, opening them on a virtual screen as an operator would.
set -euo pipefail
cd "$(dirname "$0")/.."

pictures=false
if [[ ${1:-} == --pictures ]]; then
  pictures=true
  shift
fi

DEMO_DIR=/tmp/plpg-demo
SHOT=/tmp/prelabel-demo.png
BUILD=${PRELABEL_BUILD_DIR:-build}

bash scripts/install-deps.sh
cmake -S . -B "$BUILD"
cmake --build "$BUILD" -j"$(nproc)" --target erp-host prelabel
bash scripts/pg.sh start "$DEMO_DIR"
eval "$(bash scripts/pg.sh env "$DEMO_DIR")"

host=("$BUILD/host/erp-host" --module "$BUILD/src/module/libprelabel.so" "$@")
status=0
if $pictures; then
  /usr/bin/python3 scripts/lib/pictures.py docs "${host[@]}" || status=$?
elif [[ -n ${DISPLAY:-} ]]; then
  "${host[@]}" || status=$?
else
  rm -f "$SHOT"
  unset QT_QPA_PLATFORM # the real X11 platform of the virtual screen
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "${host[@]}" --auto-close 4 --screenshot "$SHOT" || status=$?
  [[ -f $SHOT ]] && echo "Picture of the window: $SHOT"
fi

cat <<EOT

The demo database keeps running. Connect to it as the operator with
  $(bash scripts/pg.sh env "$DEMO_DIR") && psql
and unlock the ERP's tables in that session with
  \\set senha \`cat $DEMO_DIR/role-password\`
  SELECT torel.habilitar_papel('TOREL_USER', :'senha');
Stop it with
  bash scripts/pg.sh stop $DEMO_DIR
EOT
exit "$status"
