#!/bin/sh
# Runs the include layer checker on small made-up source trees, so that a
# checker that has stopped seeing rings cannot pass the real tree unnoticed.
# Usage: check_include_layers_selftest.sh <checker>
set -u
checker=${1:?usage: check_include_layers_selftest.sh <checker>}
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# verdict | includes as from:to (each adds #include "to/X.h" to from/F.cpp) | case
while IFS='|' read -r verdict edges name; do
    n=$((n + 1))
    tree="$work/$n"
    mkdir -p "$tree"
    for e in $edges; do
        from=${e%%:*}
        to=${e#*:}
        mkdir -p "$tree/$from" "$tree/$to"
        printf '#include "%s/X.h"\n' "$to" >>"$tree/$from/F.cpp"
    done
    if sh "$checker" "$tree" >"$work/out$n" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$verdict" ]; then
        echo "FAIL: $name: expected $verdict, got $got"
        sed 's/^/    /' "$work/out$n"
        failures=$((failures + 1))
    fi
done <<'CASES'
pass|editor:platform platform:model shell:editor shell:model|folders in layers
pass|editor:platform files:editor results:files results:editor roads:results roads:files|a shared lower folder is no ring
fail|editor:files files:editor|two folders include each other
fail|editor:files files:results results:editor|a ring of three
fail|shell:editor editor:files files:propbank propbank:editor|a ring below an acyclic top
fail|platform:editor|the window runtime includes a window folder
fail|model:platform|the model includes the window runtime
fail|model:editor editor:platform|the model includes a higher folder
pass|gui/editor:core/editor gui/editor:gui/platform core/editor:core/model|layered folders in order
fail|core/editor:gui/editor gui/editor:core/platform|the core includes a window header of its own feature
fail|gui/editor:core/files core/files:gui/editor|layered features include each other
pass|gui/editor:gui/controls gui/editor:core/files gui/controls:gui/platform gui/controls:core/editor gui/platform:core/model gui/roads:gui/editor gui/roads:gui/files gui/roads:gui/controls gui/shell:gui/roads gui/shell:gui/propbank|the window layer on its three floors over the shared controls
fail|gui/results:gui/editor|a window feature includes another
fail|gui/roads:gui/editor gui/files:gui/roads|a window feature includes the roads
fail|gui/editor:gui/shell|a window feature includes the shell
fail|gui/roads:gui/shell|the roads include the shell
fail|gui/controls:gui/editor|a shared control includes a window feature
fail|gui/controls:gui/roads|a shared control includes the roads
fail|gui/platform:gui/controls|the window runtime includes the shared controls
CASES

# An include that names no folder of the tree, or the folder itself, is no
# edge; a tree with no edge at all means the lines were not understood.
mkdir -p "$work/own/editor" "$work/own/platform"
printf '#include "editor/A.h"\n#include "Qt/B.h"\n#include <platform/C.h>\n' >"$work/own/editor/F.cpp"
if sh "$checker" "$work/own" >/dev/null 2>&1; then
    echo "FAIL: a tree without includes between folders passed"
    failures=$((failures + 1))
fi
mkdir -p "$work/spaced/editor" "$work/spaced/files"
printf '  #  include "files/A.h"\n' >"$work/spaced/editor/F.h"
printf '#include "editor/F.h"\n' >"$work/spaced/files/G.cpp"
if sh "$checker" "$work/spaced" >/dev/null 2>&1; then
    echo "FAIL: an include written with spaces was not seen"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
