#!/bin/sh
# Derives from the lines  #include "folder/..."  which folder of the sources
# includes which, and fails when folders include each other in a ring, or
# when one of the two base folders includes a folder above it: the model
# stands on nothing, the window runtime (platform) on the model alone; and
# when a file of the core includes a file of the window layer.
# Usage: check_include_layers.sh <source folder>
set -u
src=${1:?usage: check_include_layers.sh <source folder>}
cd "$src" || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# A file's folder is its feature: src/<feature>/..., or src/core/<feature>/...
# and src/gui/<feature>/... where the layer stands first. One line "from to"
# for every feature that includes a file of another.
feature() {
    case $1 in
        core/*/* | gui/*/*) p=${1#*/}; echo "${p%%/*}" ;;
        */*) echo "${1%%/*}" ;;
    esac
}
find . -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | while IFS= read -r f; do
    path=${f#./}
    from=$(feature "$path")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$f" | while IFS= read -r inc; do
        to=$(feature "$inc")
        [ -n "$to" ] && [ -d "${inc%/*}" ] || continue
        case $path/$inc in
            core/*/gui/*) echo "$path includes $inc: the core never includes a window header" >>"$work/layer" ;;
        esac
        [ "$to" != "$from" ] && echo "$from $to"
    done
done | sort -u >"$work/edges"

if [ ! -s "$work/edges" ]; then
    echo "no folder includes another under $src: the include lines were not understood"
    exit 1
fi

status=0

if [ -s "$work/layer" ]; then
    cat "$work/layer"
    status=1
fi

# The base folders and the only folders each may include.
awk '
    BEGIN { allowed["model"] = " "; allowed["platform"] = " model " }
    ($1 in allowed) && index(allowed[$1], " " $2 " ") == 0 {
        print $1 " includes " $2 ", a folder above it"; bad = 1
    }
    END { exit bad }
' "$work/edges" || status=1

if ! tsort "$work/edges" >/dev/null 2>"$work/rings"; then
    echo "folders include each other in a ring:"
    sed -n 's/^tsort: //p' "$work/rings" | grep -v 'input contains a loop'
    status=1
fi

if [ "$status" -ne 0 ]; then
    echo "the folder include graph:"
    sed 's/ / -> /' "$work/edges"
fi
exit "$status"
