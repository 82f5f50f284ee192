#!/usr/bin/env bash
# The Debian packages end to end, as a plant's IT would use them: build both
# (scripts/package.sh), check them with lintian, install them with apt-get,
# load the ERP stand-in with the installed loader into a private cluster, start
# the installed erp-host (which finds the installed module by itself) under
# Xvfb with a screenshot, draw a label with the installed prelabel-preview,
# then purge both and check that nothing of them is left under /usr or /etc.
# Needs root; changes the machine's packages only by installing and purging
# these two.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive QT_QPA_PLATFORM=offscreen
SCRIPT_NAME=package-test.sh
# shellcheck source=lib/daemon.sh
source scripts/lib/daemon.sh
# shellcheck source=lib/dpkg.sh
source scripts/lib/dpkg.sh

WORK=$(mktemp -d /tmp/prelabel-pkgtest.XXXXXX)
DB_DIR=/tmp/plpg-pkgtest
SHOT=/tmp/prelabel-package-test.png # kept, to look at
PACKAGES=(prelabel-demo prelabel)

# Those of them dpkg knows of: installed, half-set-up, or removed with their
# configuration kept by an earlier run that was stopped.
present() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -qv 'not-installed$' && echo "$p"
  done
  return 0
}
purge() {
  local known
  mapfile -t known < <(present)
  ((${#known[@]})) || return 0
  apt-get purge -y -q "${known[@]}" >"$WORK/purge.log" 2>&1 || {
    cat "$WORK/purge.log" >&2
    return 1
  }
}
cleanup() {
  bash scripts/pg.sh stop "$DB_DIR" >/dev/null 2>&1 || true
  purge || true
  rm -rf "$WORK"
}
trap cleanup EXIT

finish_interrupted_dpkg
# Left over from an earlier run, they would hide what this one installs.
leftover=$(present | xargs)
if [[ -n $leftover ]]; then
  echo "purging prelabel packages left from an earlier run: $leftover"
  purge
fi

mapfile -t debs < <(bash scripts/package.sh)
((${#debs[@]} == 2)) || die "expected two packages, got: ${debs[*]}"
for deb in "${debs[@]}"; do
  echo "== $(basename "$deb")"
  dpkg-deb -f "$deb" Package Version Depends
done

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "${debs[@]}"

find /usr /etc -xdev | sort >"$WORK/before"
echo "== apt-get install"
apt-get install -y -q --no-install-recommends "${debs[@]}" >"$WORK/install.log" 2>&1 || {
  cat "$WORK/install.log" >&2
  die "apt-get install failed"
}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
module=/usr/lib/$multiarch/prelabel/libprelabel.so
for f in "$module" /usr/bin/prelabel-preview /usr/bin/erp-host /usr/bin/prelabel-demo-load \
  /usr/share/prelabel/prelabel_es.qm /usr/share/prelabel/prelabel_en.qm /usr/share/prelabel/Erro.wav \
  /usr/share/man/man1/prelabel-preview.1.gz /usr/share/man/man5/prelabel.ini.5.gz /etc/torel/prelabel.ini; do
  [[ -e $f ]] || die "the packages did not install $f"
done
# Every setting of the site's file is a comment: the module's defaults hold.
if grep -Ev '^\s*(;|\[|$)' /etc/torel/prelabel.ini; then
  die "/etc/torel/prelabel.ini sets something (above)"
fi
dpkg -L "${PACKAGES[@]}" | sort -u >"$WORK/owned"

echo "== the installed loader, into a private cluster"
ERP_LOADER=/usr/bin/prelabel-demo-load bash scripts/pg.sh start "$DB_DIR"

echo "== the installed erp-host with the installed module"
# LD_DEBUG names each library the loader maps: the proof that the host took
# the installed module, not one of a build tree.
status=0
(
  eval "$(bash scripts/pg.sh env "$DB_DIR")"
  unset QT_QPA_PLATFORM # the real X11 platform of the virtual screen
  cd "$WORK"
  LD_DEBUG=files LD_DEBUG_OUTPUT=$WORK/ld timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    /usr/bin/erp-host --auto-close 4 --screenshot "$SHOT"
) || status=$?
((status == 0)) || die "erp-host ended with status $status"
[[ -s $SHOT ]] || die "erp-host took no screenshot"
grep -qs "file=$module " "$WORK"/ld.* || die "erp-host did not load $module"
echo "screenshot: $(identify -format '%wx%h' "$SHOT" 2>/dev/null || stat -c %s "$SHOT")"

echo "== the installed prelabel-preview"
printf '^XA^FO40,40^A0N,40,40^FDPRELABEL^FS^BY2^FO40,100^BCN,80,Y,N,N^FD12345678^FS^XZ\n' >"$WORK/label.zpl"
/usr/bin/prelabel-preview "$WORK/label.zpl" -o "$WORK/label.png"
[[ -s $WORK/label.png ]] || die "prelabel-preview drew nothing"

bash scripts/pg.sh stop "$DB_DIR"

echo "== apt-get purge"
purge
find /usr /etc -xdev | sort >"$WORK/after"
# Nothing the packages installed is left (directories other packages share
# stay, as dpkg keeps them) ...
left=()
while IFS= read -r path; do
  [[ -e $path && ! -d $path ]] && left+=("$path")
done <"$WORK/owned"
for dir in /etc/torel /usr/share/prelabel /usr/share/prelabel-demo "/usr/lib/$multiarch/prelabel" \
  /usr/share/doc/prelabel /usr/share/doc/prelabel-demo; do
  [[ -e $dir ]] && left+=("$dir")
done
# ... and whatever appeared meanwhile belongs to a package apt-get installed
# as a dependency, which purging these two leaves by policy.
while IFS= read -r path; do
  dpkg -S "$path" >/dev/null 2>&1 || left+=("$path (no package's)")
done < <(comm -13 "$WORK/before" "$WORK/after")
if ((${#left[@]})); then
  printf 'left after the purge: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "package test passed: both packages built, lint-free, installed, ran and purged cleanly"
