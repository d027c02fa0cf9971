#!/usr/bin/env bash
# Installs what building Lumetra needs on Debian, if it is missing, and
# configures the build directory. Sourced by run.sh and test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LUMETRA_BUILD:-$ROOT/build}"
PACKAGES=(cmake ninja-build g++ lld ccache qt6-base-dev qt6-serialport-dev qt6-svg-dev fonts-dejavu-core
          desktop-file-utils appstream dpkg-dev file pkg-config libsigrok-dev
          man-db libgsl-dev libxlsxwriter-dev unzip qt6-translations-l10n
          poppler-utils libxml2-utils)
# qt6-translations-l10n holds Qt's German texts (qtbase_de.qm): standard
# dialogs, buttons and shortcut names. qt6-base-dev brings the VNC platform
# (qt6-qpa-plugins) that run.sh uses without a display. The tests read the
# exported workbooks back with unzip, and the report and the plot export
# with poppler-utils (pdfinfo, pdftotext, pdfimages) and libxml2-utils (xmllint).
# A script that needs more (the sanitizer build: clang) names it before sourcing.
PACKAGES+=(${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}. Run this script as root or install sudo." >&2
      exit 1
    fi
    SUDO=(sudo)
  fi
  # env passes the variable through sudo, which would otherwise drop it.
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # dpkg's unsafe-io skips the sync after each unpacked file: the install
  # takes less than half the time (a power cut during it would call for
  # running it again).
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
fi
export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.ccache}"
# A build directory configured for another source folder (the checkout was
# moved or copied) or with another generator is configured afresh.
CACHE="$BUILD/CMakeCache.txt"
if [ -f "$CACHE" ] && { ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$CACHE" \
                        || ! grep -qxF "CMAKE_GENERATOR:INTERNAL=Ninja" "$CACHE"; }; then
  rm -rf "$CACHE" "$BUILD/CMakeFiles" "$BUILD/build.ninja"
fi
if [ ! -f "$BUILD/build.ninja" ]; then
  # Optimised without debugging information: a third less compile time and
  # far smaller test programs to link (LUMETRA_BUILD_TYPE chooses another).
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${LUMETRA_BUILD_TYPE:-Release}" >/dev/null
fi
