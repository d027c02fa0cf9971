#!/usr/bin/env bash
# Builds Lumetra and starts it in a working directory holding datfiles/,
# icons/ and hilfe/. Without a display the window is served over VNC.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cmake --build "$BUILD" --target lumetra -j"$(nproc)"
WORKDIR="${LUMETRA_WORKDIR:-$HOME/lumetra-daten}"
mkdir -p "$WORKDIR"
# Copy the shipped data without overwriting what the user changed or saved
# (file by file: with coreutils 9.2 to 9.4 "cp -n" fails when it skips a file).
( cd "$ROOT/data" && find . -type f -print0 ) | while IFS= read -r -d '' f; do
  if [ ! -e "$WORKDIR/$f" ]; then
    mkdir -p "$WORKDIR/$(dirname "$f")"
    cp "$ROOT/data/$f" "$WORKDIR/$f"
  fi
done
cd "$WORKDIR"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  PORT="${LUMETRA_VNC_PORT:-5900}"
  export QT_QPA_PLATFORM="vnc:size=1280x800:port=$PORT"
  echo "Kein Bildschirm gefunden: Lumetra läuft über VNC."
  HOST="$(hostname -I 2>/dev/null | awk '{print $1}' || true)"
  echo "No display found: connect a VNC viewer to ${HOST:-localhost}:$PORT (e.g. vncviewer localhost:$PORT)"
fi
exec "$BUILD/lumetra"
