#!/bin/sh
# Derives from the lines  #include "folder/..."  which folder of the sources
# includes which, and fails when folders include each other in a ring, or
# when one of the two base folders includes a folder above it: the model
# stands on nothing, the window runtime (platform) on the model alone; when a
# file of the core includes a file of the window layer; and when the window
# layer leaves its floors. The window layer stands on three floors: a window
# feature (gui/<feature>) includes only its own files, the shared controls
# (gui/controls), the window runtime (gui/platform) and the core; the roads
# (gui/roads) may include the features as well; the shell (gui/shell) the
# roads too. The shared controls include only the window runtime and the
# core.
# Usage: check_include_layers.sh <source folder>
set -u
src=${1:?usage: check_include_layers.sh <source folder>}
cd "$src" || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# A file's folder: src/<feature>/..., or src/core/<feature>/... and
# src/gui/<feature>/... where the layer stands first and names the folder
# with its feature. One line "from to" for every folder that includes a file
# of another.
folder() {
    case $1 in
        core/*/* | gui/*/*) p=${1#*/}; echo "${1%%/*}/${p%%/*}" ;;
        */*) echo "${1%%/*}" ;;
    esac
}
find . -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | while IFS= read -r f; do
    path=${f#./}
    from=$(folder "$path")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$f" | while IFS= read -r inc; do
        to=$(folder "$inc")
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

# The base folders and the only folders each may include, by feature: the
# layer's own folder of the same feature aside.
awk '
    function feature(f) { sub(/^(core|gui)\//, "", f); return f }
    BEGIN { allowed["model"] = " "; allowed["platform"] = " model " }
    {
        from = feature($1); to = feature($2)
        if ((from in allowed) && from != to && index(allowed[from], " " to " ") == 0) {
            print $1 " includes " $2 ", a folder above it"; bad = 1
        }
    }
    END { exit bad }
' "$work/edges" || status=1

# The floors of the window layer.
awk '
    $1 !~ /^gui\// || $2 !~ /^gui\// { next }
    {
        from = substr($1, 5); to = substr($2, 5)
        if (from == "shell") next
        if (from == "roads") {
            if (to == "shell") { print $1 " includes " $2 ": the roads stand below the shell"; bad = 1 }
            next
        }
        if (from == "platform") next
        if (from == "controls") {
            if (to == "platform") next
            print $1 " includes " $2 ": the shared controls stand on the window runtime and the core alone"; bad = 1
            next
        }
        if (to == "controls" || to == "platform") next
        print $1 " includes " $2 ": a window feature includes only its own files, gui/controls, gui/platform" \
              " and the core; a window that leads to another feature'"'"'s goes through gui/roads"
        bad = 1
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
