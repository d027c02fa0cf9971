#!/usr/bin/env bash
# The main window is the composition root: the subsystems reach it through
# the narrow interfaces, never through the window class, and one another
# through signals rather than each other's controllers. Prints each breach
# and fails if there is one.
#   check_structure.sh SOURCE_DIR
set -uo pipefail
ROOT="${1:?usage: $0 SOURCE_DIR}"
cd "$ROOT" || exit 2
SUBSYSTEMS=(plot files evaluation transform chemistry measurement)
# A folder or header that moved would leave the greps below nothing to
# find: the check fails rather than pass on nothing.
for path in "${SUBSYSTEMS[@]}" app/gui/mywidget.h; do
  [ -e "$path" ] || { echo "missing: $path"; exit 2; }
done
breaches=0
breach() { echo "$1"; breaches=$((breaches + 1)); }

# 1. Nothing in a subsystem names the main window (comment lines aside).
while IFS= read -r line; do
  breach "reaches the main window: $line"
done < <(grep -rnE --include='*.cpp' --include='*.h' '#include +"app/gui/mywidget(form)?\.h"|\bMyWidget\b' \
           "${SUBSYSTEMS[@]}" | grep -vE '^[^:]+:[0-9]+: *//')

# 2. The main window's header names no subsystem's windows.
while IFS= read -r line; do
  breach "app/gui/mywidget.h includes a subsystem's gui header: $line"
done < <(grep -nE '#include +"('"$(IFS='|'; echo "${SUBSYSTEMS[*]}")"')/gui/' app/gui/mywidget.h)

# 3. No subsystem includes another one's controller.
while IFS=: read -r f _ include; do
  header=$(sed -nE 's/^#include +"([^"]+)".*/\1/p' <<<"$include")
  [ "${header%%/*}" = "${f%%/*}" ] && continue
  breach "$f includes another subsystem's controller: $header"
done < <(grep -rnE --include='*.cpp' --include='*.h' '^#include +"[a-z]+/gui/[a-z_]*controller\.h"' "${SUBSYSTEMS[@]}")

if [ "$breaches" -gt 0 ]; then
  echo "$breaches breaches of the window's structure"
  exit 1
fi
echo "structure kept"
