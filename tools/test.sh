#!/usr/bin/env bash
# Builds Lumetra and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, build-san/), runs
# every test there, and runs each fuzz target for a short while
# (LUMETRA_FUZZ_SECONDS, default 30). LUMETRA_SANITIZERS=0 skips the second
# part, for a quick run while working.
set -euo pipefail
TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${LUMETRA_SANITIZERS:-1}" = 0 ]; then
  source "$TOOLS/setup.sh"
else
  source "$TOOLS/sanitizer_setup.sh"
fi
# The tests start programs of their own (the emulator, the installed
# program): more than two at a time only makes them slower.
TEST_JOBS=$(( $(nproc) < 2 ? $(nproc) : 2 ))
cmake --build "$BUILD" -j"$(nproc)"
( cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$TEST_JOBS" )
if [ "${LUMETRA_SANITIZERS:-1}" = 0 ]; then
  exit 0
fi
echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --build "$SAN_BUILD" -j"$(nproc)"
( cd "$SAN_BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$TEST_JOBS" )
echo "== Fuzz targets, ${LUMETRA_FUZZ_SECONDS:-30} s each"
LUMETRA_FUZZ_JOBS="$TEST_JOBS" "$TOOLS/fuzz.sh" "${LUMETRA_FUZZ_SECONDS:-30}"
