#!/usr/bin/env bash
# A plug-in binary must export exactly its entry points: check_exports.sh
# FILE [NAME...], by default the module's two.
set -euo pipefail
file=$1
shift
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(EffectMain PluginDataEntryFunction)
exports=$(nm -D --defined-only "$file" | awk '{print $3}' | sort | tr '\n' ' ')
expected=$(printf '%s\n' "${names[@]}" | sort | tr '\n' ' ')
if [ "$exports" != "$expected" ]; then
    echo "exported: $exports"
    echo "expected: $expected"
    exit 1
fi
echo "exports: $exports"
