#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg on this machine, starts
# the installed program from a new, empty home folder (offscreen) and removes
# the package again. Needs root; changes the system's installed packages.
#   ./tools/check_package.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cmake --build "$BUILD" --target lumetra -j"$(nproc)"
( cd "$BUILD" && cpack -G DEB >/dev/null )
DEB=$(ls -t "$BUILD"/lumetra_*_amd64.deb | head -n 1)
echo "package: $DEB"
dpkg-deb -f "$DEB" Package Version Depends
apt-get install -y -qq "$DEB" >/dev/null   # dpkg -i plus the dependencies it names
dpkg -s lumetra | grep -E '^(Status|Version):'
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/home" "$TMP/start"
set +e
( cd "$TMP/start" && HOME=$TMP/home QT_QPA_PLATFORM=offscreen timeout 3 lumetra )
rc=$?
set -e
echo "lumetra ran until stopped: $([ $rc -eq 124 ] && echo yes || echo "no (exit $rc)")"
ls "$TMP/home/lumetra-daten" "$TMP/home/lumetra-daten/datfiles"
dpkg -r lumetra >/dev/null
if [ -e /usr/bin/lumetra ] || [ -d /usr/share/lumetra ]; then
  echo "FAIL: files left after removal" >&2; exit 1
fi
echo "package removed cleanly"
[ $rc -eq 124 ]
