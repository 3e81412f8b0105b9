#!/usr/bin/env bash
# Renders every preset of examples/presets to examples/png/NAME.png (or to
# the folder given) over examples/input.png, a 1920 x 1080 picture: the
# presets that turn "Composite Over Original" on draw over it, the others
# replace it and draw what they draw without it.
# Usage: examples/render.sh [VELTRACE [OUT_DIR]].
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
veltrace=${1:-$here/../build/release/cli/veltrace}
out=${2:-$here/png}
mkdir -p "$out"
for preset in "$here"/presets/*.json; do
    "$veltrace" render --params "$preset" --input "$here/input.png" -o "$out/$(basename "$preset" .json).png"
done
