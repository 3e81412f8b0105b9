#!/usr/bin/env bash
# No source or header of the tree (argument 1) includes by a path that climbs
# with "..": such a path reaches any folder's headers without linking that
# folder's library, past the layering the include paths enforce. Build
# folders (build/) are not part of the tree.
set -euo pipefail
cd "$1"
found=$(find . -path ./build -prune -o -path ./.git -prune -o -type f \
            \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' -o -name '*.cc' \) -print0 |
        xargs -0r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*\.\./' || true)
if [ -n "$found" ]; then
    echo "includes that climb with \"..\" (include \"folder/header.h\" and link the folder's library):"
    echo "$found"
    exit 1
fi
echo "no include climbs with \"..\""
