#!/usr/bin/env bash
# Installs what the sanitizer build needs (clang, its sanitizer and
# libFuzzer runtimes, llvm-symbolizer for readable reports) besides what
# setup.sh installs, and configures the second build directory: everything
# built with clang, AddressSanitizer and UndefinedBehaviorSanitizer, plus
# the fuzz targets. Sourced by test.sh and fuzz.sh.
set -euo pipefail
EXTRA_PACKAGES+=(clang libclang-rt-14-dev llvm)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
SAN_BUILD="${LUMETRA_SAN_BUILD:-$ROOT/build-san}"
SAN_CACHE="$SAN_BUILD/CMakeCache.txt"
if [ -f "$SAN_CACHE" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$SAN_CACHE"; then
  rm -rf "$SAN_CACHE" "$SAN_BUILD/CMakeFiles" "$SAN_BUILD/build.ninja"
fi
if [ ! -f "$SAN_BUILD/build.ninja" ]; then
  # -O1 and line tables only: quicker to build, still readable reports.
  cmake -S "$ROOT" -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DLUMETRA_FUZZ=ON >/dev/null
fi
SANITIZER_DIR="$ROOT/tests/sanitizers"
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer || true)}"
