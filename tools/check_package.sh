#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error, no warning),
# installs it on this machine, starts the installed program from a new,
# empty home folder (offscreen), checks the installed emulator, upgrades to
# a package with a changed help page and changed tables (the user has edited
# one of them) and starts again, purges the package and checks that nothing
# of it is left. Needs root; changes the system's installed packages.
#   ./tools/check_package.sh
set -euo pipefail
TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
EXTRA_PACKAGES=(lintian strace xvfb xdotool)
source "$TOOLS/setup.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed and purged"

DEB=$("$TOOLS/build_deb.sh" | tail -n 1)
echo "== package $DEB"
dpkg-deb -f "$DEB" Package Version Maintainer Depends

echo "== lintian"
# lintian warns when it runs as root; the package is checked by a plain user.
cp "$DEB" /tmp/lumetra-check.deb && chmod 644 /tmp/lumetra-check.deb
LINTIAN_OUT=$(runuser -u nobody -- lintian --display-info /tmp/lumetra-check.deb 2>&1 || true)
rm -f /tmp/lumetra-check.deb
echo "${LINTIAN_OUT:-(nothing to report)}"
if grep -qE '^[EW]: ' <<<"$LINTIAN_OUT"; then
  fail "lintian reports errors or warnings"
fi
echo "lintian: no errors, no warnings"

TMP=$(mktemp -d)
cleanup() {
  rm -rf "$TMP"
  # A failed check leaves no package behind either.
  if dpkg -s lumetra >/dev/null 2>&1; then dpkg -P lumetra >/dev/null || true; fi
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
for lib in $(objdump -p /usr/bin/lumetra /usr/bin/lumetra-emulator | awk '/NEEDED/ {print $2}' \
             | sed -e 's/\.so.*//' -e 's/^ld-linux.*/ld-linux/' | sort -u); do
  grep -qF "$lib" /usr/share/doc/lumetra/copyright || fail "the copyright file does not name $lib"
done
echo "copyright names every linked library"

echo "== AppStream metainfo and desktop entry"
APPSTREAM_OUT=$(appstreamcli validate --pedantic --no-net /usr/share/metainfo/de.lumetra.Lumetra.metainfo.xml 2>&1) \
  || { echo "$APPSTREAM_OUT"; fail "appstreamcli validate failed"; }
echo "$APPSTREAM_OUT"
! grep -qE '^[EW]: ' <<<"$APPSTREAM_OUT" || fail "appstreamcli reports errors or warnings"
DESKTOP_OUT=$(desktop-file-validate /usr/share/applications/de.lumetra.Lumetra.desktop 2>&1)
[ -z "$DESKTOP_OUT" ] || fail "desktop-file-validate: $DESKTOP_OUT"
echo "desktop entry: no error, no warning, no hint"

echo "== first start from an empty home"
mkdir -p "$TMP/home" "$TMP/start"
set +e
( cd "$TMP/start" && HOME=$TMP/home QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/lumetra )
rc=$?
set -e
[ $rc -eq 124 ] || fail "lumetra ended with $rc instead of running until stopped"
[ -f "$TMP/home/lumetra-daten/datfiles/Saeuren.dat" ] || fail "~/lumetra-daten/datfiles was not filled"
echo "lumetra ran until stopped; ~/lumetra-daten holds: $(ls -A "$TMP/home/lumetra-daten" | tr '\n' ' ')"
for shared in hilfe icons; do
  [ ! -e "$TMP/home/lumetra-daten/$shared" ] || fail "$shared/ was copied into the home folder"
done

echo "== the emulator"
lumetra-emulator --help | grep -q -- '--instrument' || fail "lumetra-emulator --help does not list --instrument"
man -w lumetra-emulator >/dev/null || fail "no manual page for lumetra-emulator"
grep -q 'lumetra-emulator --instrument' /usr/share/lumetra/hilfe/emulator.html \
  || fail "the help does not give the installed emulator's command"
echo "lumetra-emulator --help works"

echo "== upgrade"
USERDATA=$TMP/home/lumetra-daten
# The user corrects a value in one table; an older version had copied the help.
sed -i 's/^\(Ethylamin\t\)3\.35/\13.4/' "$USERDATA/datfiles/Basen.dat"
grep -q "$(printf 'Ethylamin\t3.4')" "$USERDATA/datfiles/Basen.dat" || fail "could not edit Basen.dat"
mkdir -p "$USERDATA/hilfe" && echo "old help" > "$USERDATA/hilfe/index.html"
cp "$USERDATA/datfiles/Basen.dat" "$TMP/edited-Basen.dat"
# The next package: a changed help page and two corrected tables.
dpkg-deb -R "$DEB" "$TMP/next"
SHARE=$TMP/next/usr/share/lumetra
echo '<!-- changed by the next package -->' >> "$SHARE/hilfe/index.html"
sed -i '1s/\t-10\t/\t-10.0\t/' "$SHARE/datfiles/Saeuren.dat"
sed -i 's/^\(Ethylamin\t\)3\.35/\13.34/' "$SHARE/datfiles/Basen.dat"
cmp -s "$SHARE/datfiles/Saeuren.dat" /usr/share/lumetra/datfiles/Saeuren.dat && fail "Saeuren.dat was not changed"
cmp -s "$SHARE/datfiles/Basen.dat" /usr/share/lumetra/datfiles/Basen.dat && fail "Basen.dat was not changed"
NEXT_VERSION="$(dpkg-deb -f "$DEB" Version)+next1"
sed -i "s/^Version: .*/Version: $NEXT_VERSION/" "$TMP/next/DEBIAN/control"
( cd "$TMP/next" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums )
dpkg-deb -b "$TMP/next" "$TMP/next.deb" >/dev/null
dpkg -i "$TMP/next.deb" >/dev/null
dpkg -s lumetra | grep -E '^Version:'

# Started on a display, so that the message about the tables is a window
# xdotool can find; strace shows which help page is read.
start_on_display() {  # <trace file> <file for the titles of the windows seen>
  HOME=$TMP/home xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    cd "$1" && strace -f -e trace=openat -o "$2" timeout 8 /usr/bin/lumetra & pid=$!
    for i in $(seq 1 14); do
      sleep 0.5
      xdotool search --name "Lumetra - Tabellen" getwindowname %@ 2>/dev/null && break
    done > "$3"
    wait $pid || true' _ "$TMP/start" "$1" "$2"
}
start_on_display "$TMP/trace1" "$TMP/windows1"
cmp -s "$USERDATA/datfiles/Saeuren.dat" /usr/share/lumetra/datfiles/Saeuren.dat \
  || fail "the unedited Saeuren.dat was not replaced by the newer one"
cmp -s "$USERDATA/datfiles/Basen.dat" "$TMP/edited-Basen.dat" || fail "the edited Basen.dat was not kept"
grep -q '/usr/share/lumetra/hilfe/index.html' "$TMP/trace1" || fail "the installed help page was not read"
! grep -q 'lumetra-daten/hilfe' "$TMP/trace1" || fail "the help copy in the home folder was read"
grep -q 'Lumetra - Tabellen' "$TMP/windows1" || fail "the user was not told about the tables"
echo "upgrade: Saeuren.dat replaced, edited Basen.dat kept, installed help read, the user was told"
start_on_display "$TMP/trace2" "$TMP/windows2"
! grep -q 'Lumetra - Tabellen' "$TMP/windows2" || fail "the user was told about the tables a second time"
echo "the next start tells nothing"

echo "== purge"
apt-get purge -y -qq lumetra >/dev/null
! dpkg -s lumetra >/dev/null 2>&1 || fail "dpkg still knows lumetra after purging"
left=$(while IFS= read -r p; do
         if { [ -e "$p" ] || [ -L "$p" ]; } && ! grep -qxF "$p" "$TMP/before"; then echo "$p"; fi
       done < "$TMP/paths")
[ -z "$left" ] || fail "left after purging: $left"
echo "PASS: package built, lintian clean, installed, started, emulator installed, upgrade reached the user, purged, nothing left"
