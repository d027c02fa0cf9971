#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error, no warning),
# installs it on this machine, starts the installed program from a new,
# empty home folder (offscreen), purges the package and checks that nothing
# of it is left. Needs root; changes the system's installed packages.
#   ./tools/check_package.sh
set -euo pipefail
TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
EXTRA_PACKAGES=(lintian)
source "$TOOLS/setup.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed and purged"

DEB=$("$TOOLS/build_deb.sh" | tail -n 1)
echo "== package $DEB"
dpkg-deb -f "$DEB" Package Version Maintainer Depends

echo "== lintian"
# lintian warns when it runs as root; the package is checked by a plain user.
cp "$DEB" /tmp/lumetra-check.deb && chmod 644 /tmp/lumetra-check.deb
LINTIAN_OUT=$(runuser -u nobody -- lintian --info --display-info /tmp/lumetra-check.deb 2>&1 || true)
rm -f /tmp/lumetra-check.deb
echo "${LINTIAN_OUT:-(nothing to report)}"
if grep -qE '^[EW]: ' <<<"$LINTIAN_OUT"; then
  fail "lintian reports errors or warnings"
fi
echo "lintian: no errors, no warnings"

TMP=$(mktemp -d)
cleanup() {
  rm -rf "$TMP"
}
trap cleanup EXIT

echo "== install"
if dpkg -s lumetra >/dev/null 2>&1; then
  dpkg -P lumetra >/dev/null
fi
# What of the package's paths exists before: afterwards only that may remain.
dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^\.\?$' > "$TMP/paths"
while IFS= read -r p; do [ ! -e "$p" ] || echo "$p"; done < "$TMP/paths" > "$TMP/before"
apt-get install -y -qq "$DEB" >/dev/null   # dpkg -i plus the dependencies it names
dpkg -s lumetra | grep -E '^(Status|Version):'

# The copyright file names every library the installed programs link.
for lib in $(objdump -p /usr/bin/lumetra | awk '/NEEDED/ {print $2}' | sed 's/\.so.*//' | sort -u); do
  grep -qF "$lib" /usr/share/doc/lumetra/copyright || fail "the copyright file does not name $lib"
done
echo "copyright names every linked library"

echo "== first start from an empty home"
mkdir -p "$TMP/home" "$TMP/start"
set +e
( cd "$TMP/start" && HOME=$TMP/home QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/lumetra )
rc=$?
set -e
[ $rc -eq 124 ] || fail "lumetra ended with $rc instead of running until stopped"
[ -f "$TMP/home/lumetra-daten/datfiles/Saeuren.dat" ] || fail "~/lumetra-daten/datfiles was not filled"
echo "lumetra ran until stopped; ~/lumetra-daten holds: $(ls "$TMP/home/lumetra-daten" | tr '\n' ' ')"

echo "== purge"
apt-get purge -y -qq lumetra >/dev/null
! dpkg -s lumetra >/dev/null 2>&1 || fail "dpkg still knows lumetra after purging"
left=$(while IFS= read -r p; do
         if { [ -e "$p" ] || [ -L "$p" ]; } && ! grep -qxF "$p" "$TMP/before"; then echo "$p"; fi
       done < "$TMP/paths")
[ -z "$left" ] || fail "left after purging: $left"
echo "PASS: package built, lintian clean, installed, started, purged, nothing left"
