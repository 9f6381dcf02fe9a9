#!/usr/bin/env bash
# Installs what is missing, builds Tarvento and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
tarvento_ensure_packages
build=$(tarvento_build_dir "$root")
tarvento_build "$root" "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

# A case that skips itself still passes in ctest's eyes, so a failure path
# that could not be produced would go unnoticed. Every skipped case fails the
# run unless it is listed here as "TestClass::function". The list is empty:
# each failure path is produced without privileges, on any machine.
allowed_skips=()

log=Testing/Temporary/LastTest.log
skips=$(grep -E '^SKIP +: ' "$log" || true)
skip_lines=0
[ -n "$skips" ] && skip_lines=$(printf '%s\n' "$skips" | wc -l)
skipped=$(sed -nE 's/^Totals: .* ([0-9]+) skipped.*/\1/p' "$log" | awk '{ n += $1 } END { print n + 0 }')
if [ "$skipped" -ne "$skip_lines" ]; then
  echo "The tests skipped $skipped cases, but only $skip_lines say so; see $build/$log." >&2
  exit 1
fi
unexpected=()
while IFS= read -r line; do
  [ -z "$line" ] && continue
  case_name=$(printf '%s\n' "$line" | sed -E 's/^SKIP +: ([^ (]*).*/\1/')
  allowed=no
  for a in "${allowed_skips[@]}"; do
    [ "$case_name" = "$a" ] && allowed=yes
  done
  [ "$allowed" = no ] && unexpected+=("$line")
done <<< "$skips"
if [ ${#unexpected[@]} -gt 0 ]; then
  echo "These test cases were skipped; each must run:" >&2
  printf '  %s\n' "${unexpected[@]}" >&2
  exit 1
fi
# On success nothing more is printed: ctest's summary stays the last word.
