#!/usr/bin/env bash
# The tests, in two depths:
#   ./tools/test.sh          installs what is missing, builds with Qt 6 in
#                            build/ and runs every test
#   ./tools/test.sh --deep   the same, then
#                            - everything built again with clang,
#                              AddressSanitizer and UndefinedBehaviorSanitizer
#                              (build-san/) and every test run there,
#                            - each fuzz target for LUMETRA_FUZZ_SECONDS
#                              (default 30),
#                            - everything built with Qt 5.15 (build-qt5/) and
#                              every test run there.
set -euo pipefail
TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DEEP=0
case "${1:-}" in
  "") ;;
  --deep) DEEP=1 ;;
  *) echo "usage: $0 [--deep]" >&2; exit 2 ;;
esac
if [ "$DEEP" = 1 ]; then
  # Qt 5.15 for its build; sanitizer_setup.sh adds clang and its runtimes.
  EXTRA_PACKAGES=(qtbase5-dev libqt5serialport5-dev libqt5svg5-dev qttranslations5-l10n)
  source "$TOOLS/sanitizer_setup.sh"
else
  source "$TOOLS/setup.sh"
fi
# The tests start programs of their own (the emulator, the installed
# program): more than two at a time only makes them slower.
TEST_JOBS=$(( $(nproc) < 2 ? $(nproc) : 2 ))
stage() {
  echo "== $1 ($(date -u +%H:%M:%S), ${SECONDS} s since the start)"
}
run_tests() {
  ( cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$TEST_JOBS" )
}

stage "Build with Qt 6 in $BUILD"
cmake --build "$BUILD" -j"$(nproc)"
stage "Tests in $BUILD"
run_tests "$BUILD"
if [ "$DEEP" = 0 ]; then
  stage "Done"
  exit 0
fi

stage "Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) in $SAN_BUILD"
cmake --build "$SAN_BUILD" -j"$(nproc)"
stage "Tests in $SAN_BUILD"
run_tests "$SAN_BUILD"
stage "Fuzz targets, ${LUMETRA_FUZZ_SECONDS:-30} s each"
LUMETRA_FUZZ_JOBS="$TEST_JOBS" "$TOOLS/fuzz.sh" "${LUMETRA_FUZZ_SECONDS:-30}"

QT5_BUILD="${LUMETRA_QT5_BUILD:-$ROOT/build-qt5}"
if [ -f "$QT5_BUILD/CMakeCache.txt" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$QT5_BUILD/CMakeCache.txt"; then
  rm -rf "$QT5_BUILD/CMakeCache.txt" "$QT5_BUILD/CMakeFiles" "$QT5_BUILD/build.ninja"
fi
if [ ! -f "$QT5_BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$QT5_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMETRA_QT_MAJOR=5 >/dev/null
fi
stage "Build with Qt 5.15 in $QT5_BUILD"
cmake --build "$QT5_BUILD" -j"$(nproc)"
stage "Tests in $QT5_BUILD"
run_tests "$QT5_BUILD"
stage "Done"
