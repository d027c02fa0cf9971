#!/usr/bin/env bash
# Installs what the sanitizer build needs (clang, its sanitizer and
# libFuzzer runtimes, llvm-symbolizer for readable reports, Qt 5.15)
# besides what setup.sh installs, and configures the second build
# directory: everything built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer against Qt 5.15, plus the fuzz targets. The
# one build checks memory and undefined behaviour and that the source still
# builds and passes with Qt 5.15 (the quick build is Qt 6). Sourced by
# test.sh and fuzz.sh.
set -euo pipefail
EXTRA_PACKAGES+=(clang libclang-rt-14-dev llvm
                 qtbase5-dev libqt5serialport5-dev libqt5svg5-dev qttranslations5-l10n)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
SAN_BUILD="${LUMETRA_SAN_BUILD:-$ROOT/build-san}"
SAN_CACHE="$SAN_BUILD/CMakeCache.txt"
if [ -f "$SAN_CACHE" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$SAN_CACHE"; then
  rm -rf "$SAN_CACHE" "$SAN_BUILD/CMakeFiles" "$SAN_BUILD/build.ninja"
fi
if [ ! -f "$SAN_BUILD/build.ninja" ]; then
  # -O1 and line tables only: quicker to build, still readable reports.
  # Each file compiled alone (no batches): a file that leans on the
  # includes of a batch-mate fails here, not later on someone's machine.
  cmake -S "$ROOT" -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DLUMETRA_QT_MAJOR=5 -DLUMETRA_FUZZ=ON -DLUMETRA_UNITY=OFF >/dev/null
fi
SANITIZER_DIR="$ROOT/tests/sanitizers"
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer || true)}"
