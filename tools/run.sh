#!/usr/bin/env bash
# Builds Lumetra and starts it in a working directory holding datfiles/,
# icons/ and hilfe/. Without a display the window is served over VNC.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cmake --build "$BUILD" --target lumetra -j"$(nproc)"
WORKDIR="${LUMETRA_WORKDIR:-$HOME/lumetra}"
mkdir -p "$WORKDIR"
# Copy the shipped data without overwriting what the user changed or saved.
cp -rn "$ROOT/data/." "$WORKDIR/"
cd "$WORKDIR"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  PORT="${LUMETRA_VNC_PORT:-5900}"
  export QT_QPA_PLATFORM="vnc:size=1280x800:port=$PORT"
  echo "Kein Bildschirm gefunden: Lumetra läuft über VNC."
  echo "No display found: connect a VNC viewer to $(hostname -I 2>/dev/null | awk '{print $1}'):$PORT (e.g. vncviewer localhost:$PORT)"
fi
exec "$BUILD/lumetra"
