#!/usr/bin/env bash
# Installs what is missing, builds Tarvento, lays the distribution folder into
# the install folder and starts the program there. Files already there are
# never overwritten (the banks hold the user's own entries), except the
# pictures: they are program files and are laid in afresh every time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
tarvento_ensure_packages
build=$(tarvento_build_dir "$root")
tarvento_build "$root" "$build"

# The build made the distribution folder; lay it into the install folder:
# a fresh installation when there is none, else only the files missing there.
"$build/setup/layin" "$build/medium"

folder=$(sed -n 's/^TARVENTO_INSTALL_DIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$folder" ] || folder="$HOME/Tarvento"
for f in "$build"/data/dist/*.bmp; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  # Names in the install folder match without regard to case: drop a copy
  # under another case before laying the picture in.
  find "$folder" -maxdepth 1 -iname "$name" ! -name "$name" -delete
  cp "$f" "$folder/$name"
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Tarvento from a desktop session." >&2
  exit 1
fi
# Started in the install folder, as an installed program is, so its file
# windows open there.
cd "$folder"
exec "$build/src/Tarvento"
