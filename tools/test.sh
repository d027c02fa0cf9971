#!/usr/bin/env bash
# The tests, in two depths:
#   ./tools/test.sh          installs what is missing, builds with Qt 6 in
#                            build/ and runs every test
#   ./tools/test.sh --deep   the same, then
#                            - everything built again with Qt 5.15, clang,
#                              AddressSanitizer and UndefinedBehaviorSanitizer
#                              (build-san/) and every test run there,
#                            - each fuzz target for LUMETRA_FUZZ_SECONDS
#                              (default 30).
set -euo pipefail
TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DEEP=0
case "${1:-}" in
  "") ;;
  --deep) DEEP=1 ;;
  *) echo "usage: $0 [--deep]" >&2; exit 2 ;;
esac
if [ "$DEEP" = 1 ]; then
  # Adds clang, its runtimes and Qt 5.15.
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

stage "Sanitizer build with Qt 5.15 (AddressSanitizer, UndefinedBehaviorSanitizer) in $SAN_BUILD"
cmake --build "$SAN_BUILD" -j"$(nproc)"
stage "Tests in $SAN_BUILD"
run_tests "$SAN_BUILD"
stage "Fuzz targets, ${LUMETRA_FUZZ_SECONDS:-30} s each"
LUMETRA_FUZZ_JOBS="$TEST_JOBS" "$TOOLS/fuzz.sh" "${LUMETRA_FUZZ_SECONDS:-30}"

stage "Done"
