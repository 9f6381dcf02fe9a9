#!/usr/bin/env bash
# Installs what is missing, builds Tarvento, lays the distributed files into
# the install folder (never over files already there: the banks hold the
# user's own entries) and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
tarvento_ensure_packages
build="$root/build"
tarvento_build "$root" "$build"

folder=$(sed -n 's/^TARVENTO_INSTALL_DIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$folder" ] || folder="$HOME/Tarvento"
mkdir -p "$folder"
for f in "$build"/data/dist/*; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  # Names in the install folder match without regard to case.
  if ! find "$folder" -maxdepth 1 -iname "$name" | grep -q .; then
    cp "$f" "$folder/$name"
  fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Tarvento from a desktop session." >&2
  exit 1
fi
exec "$build/src/Tarvento"
