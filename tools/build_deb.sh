#!/usr/bin/env bash
# Builds the Debian package in build-deb/ with Debian's build flags
# (dpkg-buildflags with every hardening feature: fortified functions, stack
# protector, relro and bind-now) and prints the path of the .deb.
#   ./tools/build_deb.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
DEB_BUILD="${LUMETRA_DEB_BUILD:-$ROOT/build-deb}"
export DEB_BUILD_MAINT_OPTIONS="${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}"
cd "$ROOT"   # dpkg-buildflags maps this folder out of the debug paths
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
if [ -f "$DEB_BUILD/CMakeCache.txt" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$DEB_BUILD/CMakeCache.txt"; then
  rm -rf "$DEB_BUILD/CMakeCache.txt" "$DEB_BUILD/CMakeFiles" "$DEB_BUILD/build.ninja"
fi
# Build type None: the optimisation and debug flags are dpkg-buildflags' own.
# Installing builds only what the package holds, not the tests.
cmake -S "$ROOT" -B "$DEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$DEB_BUILD" -j"$(nproc)" --target lumetra lumetra_emulator packaging_docs >&2
rm -f "$DEB_BUILD"/lumetra_*.deb
( cd "$DEB_BUILD" && cpack -G DEB >/dev/null )
ls "$DEB_BUILD"/lumetra_*.deb
