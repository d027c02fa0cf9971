#!/usr/bin/env bash
# Runs the fuzz targets (tests/fuzz) for a given time each, with their
# seeds, in the sanitizer build. Every target ends without a finding or the
# script fails; findings are kept in build-san/fuzz/findings/.
#
#   tools/fuzz.sh SECONDS            all targets, one after the other
#   tools/fuzz.sh SECONDS TARGET...  the named targets (e.g. fuzz_decoders)
#
# LUMETRA_FUZZ_JOBS=2 runs two targets at a time.
set -euo pipefail
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
SECONDS_EACH="$1"
shift
source "$(dirname "${BASH_SOURCE[0]}")/sanitizer_setup.sh"
cmake --build "$SAN_BUILD" --target fuzz_all -j"$(nproc)"

FUZZ_DIR="$SAN_BUILD/fuzz"
mkdir -p "$FUZZ_DIR/findings"
rm -rf "$FUZZ_DIR/seeds"
"$SAN_BUILD/tests/fuzz/make_fuzz_seeds" "$FUZZ_DIR/seeds"

if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  # Every target built (the libsigrok one only with the library).
  TARGETS=()
  for binary in "$SAN_BUILD"/tests/fuzz/fuzz_*; do
    [ -f "$binary" ] && [ -x "$binary" ] && TARGETS+=("$(basename "$binary")")
  done
fi

# Seeds: the test fixtures each target reads, or the generated ones.
seed_dirs() {
  case "$1" in
    fuzz_measurementfile) echo "$ROOT/tests/data/measurementfile $ROOT/tests/data/evaluation $ROOT/tests/data/plot" ;;
    fuzz_companionfiles) echo "$ROOT/tests/data/measurementfile $ROOT/tests/data/import" ;;
    fuzz_importpreview) echo "$ROOT/tests/data/import" ;;
    fuzz_substancetable) echo "$ROOT/data/datfiles $ROOT/tests/data/chemistry" ;;
    fuzz_instrumentprofile) echo "$ROOT/data/datfiles $ROOT/tests/data/measurement" ;;
    *) [ -d "$FUZZ_DIR/seeds/$1" ] && echo "$FUZZ_DIR/seeds/$1" ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$SANITIZER_DIR/lsan.supp:print_suppressions=0}"

run_target() {
  local target="$1" binary="$SAN_BUILD/tests/fuzz/$1"
  if [ ! -x "$binary" ]; then
    echo "$target: no such fuzz target" >&2
    return 1
  fi
  local corpus="$FUZZ_DIR/corpus/$target" log="$FUZZ_DIR/$target.log"
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  if "$binary" -max_total_time="$SECONDS_EACH" -timeout=1 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/findings/$target-" \
       "$corpus" $(seed_dirs "$target") >"$log" 2>&1; then
    echo "$target: $(grep -E '^#[0-9]+.*DONE' "$log" | tail -1 | sed 's/^#\([0-9]*\)\s*DONE\s*/\1 runs, /')"
  else
    echo "$target: FAILED, see $log" >&2
    tail -40 "$log" >&2
    return 1
  fi
}

JOBS="${LUMETRA_FUZZ_JOBS:-1}"
failed=0
running=0
for target in "${TARGETS[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
