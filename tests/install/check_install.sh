#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the layout a
# desktop expects, the desktop entry and metainfo, the version and a first
# start from an empty home folder.
# Usage: check_install.sh <build dir> <version>
set -euo pipefail
BUILD=$1
VERSION=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
PREFIX=$TMP/usr
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/lumetra bin/lumetra-emulator \
         share/lumetra/datfiles/Saeuren.dat share/lumetra/datfiles/vc820.dat \
         share/lumetra/icons/open.png share/lumetra/icons/lumetra.png share/lumetra/hilfe/index.html \
         share/applications/de.lumetra.Lumetra.desktop \
         share/icons/hicolor/128x128/apps/lumetra.png \
         share/metainfo/de.lumetra.Lumetra.metainfo.xml \
         share/doc/lumetra/copyright share/doc/lumetra/changelog.gz share/man/man1/lumetra.1.gz \
         share/man/man1/lumetra-emulator.1.gz; do
  [ -e "$PREFIX/$f" ] || fail "missing $f"
done
[ -x "$PREFIX/bin/lumetra" ] || fail "bin/lumetra is not executable"
# Every shipped data file is installed.
diff -r "$(dirname "$0")/../../data" "$PREFIX/share/lumetra" >/dev/null || fail "share/lumetra differs from data/"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed (tools/setup.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (tools/setup.sh installs it)"
desktop-file-validate "$PREFIX/share/applications/de.lumetra.Lumetra.desktop"
appstreamcli validate --no-net "$PREFIX/share/metainfo/de.lumetra.Lumetra.metainfo.xml"
grep -q "version=\"$VERSION\"" "$PREFIX/share/metainfo/de.lumetra.Lumetra.metainfo.xml" || fail "metainfo without release $VERSION"

[ "$("$PREFIX/bin/lumetra" --version)" = "lumetra $VERSION" ] || fail "lumetra --version does not say $VERSION"

# The newest changelog entry is this version; the copyright file is machine-readable.
command -v dpkg-parsechangelog >/dev/null || fail "dpkg-parsechangelog is not installed (tools/setup.sh installs dpkg-dev)"
CHANGELOG_VERSION=$(zcat "$PREFIX/share/doc/lumetra/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$CHANGELOG_VERSION" = "$VERSION" ] || fail "the newest changelog entry is $CHANGELOG_VERSION, not $VERSION"
head -n 1 "$PREFIX/share/doc/lumetra/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
grep -q '^License: GPL-3+' "$PREFIX/share/doc/lumetra/copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$PREFIX/share/metainfo/de.lumetra.Lumetra.metainfo.xml" \
  || fail "metainfo without project_license GPL-3.0-or-later"
# The manual pages format without a warning and name this version.
for page in lumetra lumetra-emulator; do
  MAN_WARNINGS=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$PREFIX/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$MAN_WARNINGS" ] || fail "$page.1: $MAN_WARNINGS"
  zcat "$PREFIX/share/man/man1/$page.1.gz" | grep -q "Lumetra $VERSION" || fail "$page.1 does not name version $VERSION"
done
# The installed emulator answers --help with its options.
"$PREFIX/bin/lumetra-emulator" --help | grep -q -- '--instrument' || fail "lumetra-emulator --help lists no --instrument"

# First start from the menu: an empty home, a start directory without data.
mkdir -p "$TMP/home" "$TMP/start"
set +e
( cd "$TMP/start" && HOME=$TMP/home QT_QPA_PLATFORM=offscreen timeout 3 "$PREFIX/bin/lumetra" )
rc=$?
set -e
[ $rc -eq 124 ] || fail "lumetra ended with $rc instead of running until stopped"
[ -f "$TMP/home/lumetra-daten/datfiles/Saeuren.dat" ] || fail "~/lumetra-daten was not filled"
[ ! -e "$TMP/home/lumetra-daten/hilfe" ] || fail "the help pages were copied into the home folder"
[ -z "$(ls -A "$TMP/start")" ] || fail "the start directory was written to"
echo "install layout ok"
