#!/usr/bin/env bash
# Builds Lumetra and starts it in its working folder (~/lumetra-daten).
# Without a display the window is served over VNC.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cmake --build "$BUILD" --target lumetra -j"$(nproc)"
# The checkout's data/ stands for the installed data: the program keeps its
# copy of the tables in the working folder up to date and reads help pages
# and images from data/, as an installed program does.
export LUMETRA_WORKDIR="${LUMETRA_WORKDIR:-$HOME/lumetra-daten}"
export LUMETRA_SHAREDIR="$ROOT/data"
mkdir -p "$LUMETRA_WORKDIR"
cd "$LUMETRA_WORKDIR"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  PORT="${LUMETRA_VNC_PORT:-5900}"
  export QT_QPA_PLATFORM="vnc:size=1280x800:port=$PORT"
  echo "Kein Bildschirm gefunden: Lumetra läuft über VNC."
  HOST="$(hostname -I 2>/dev/null | awk '{print $1}' || true)"
  echo "No display found: connect a VNC viewer to ${HOST:-localhost}:$PORT (e.g. vncviewer localhost:$PORT)"
fi
exec "$BUILD/lumetra"
