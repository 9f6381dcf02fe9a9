#!/usr/bin/env bash
# Installs what is missing, builds Tarvento and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
tarvento_ensure_packages
build="$root/build"
tarvento_build "$root" "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
