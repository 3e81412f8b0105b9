#!/usr/bin/env bash
# The frei0r filter in real video tools: every preset of tests/frei0r/presets
# rendered by ffmpeg's frei0r filter and by MLT's melt must give, byte for
# byte, the pixels `veltrace render --params PRESET` gives; composite.json
# goes over a PNG input in all three. A parameter keyframed in MLT over 48
# frames must render its first and last frames as the CLI renders those
# values. Usage: check_hosts.sh BUILD_DIR (installs ffmpeg and melt when
# they are missing).
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
cli="$build/cli/veltrace"
export FREI0R_PATH="$build/frei0r"

missing=()
command -v ffmpeg > /dev/null || missing+=(ffmpeg)
command -v melt > /dev/null || missing+=(melt)
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=1920x1080

# The pixels of a PNG, straight RGBA, whatever its encoding.
pixels() { ffmpeg -loglevel error -y -i "$1" -f rawvideo -pix_fmt rgba "$2"; }

same() {  # same LABEL A.png B.png
    pixels "$2" "$work/a.raw"
    pixels "$3" "$work/b.raw"
    if ! cmp -s "$work/a.raw" "$work/b.raw"; then
        echo "FAIL $1: $2 and $3 differ" >&2
        exit 1
    fi
}

# A 1920x1080 input with colour and partial alpha, for the composite.
ffmpeg -loglevel error -y -f lavfi \
    -i "gradients=s=$size:c0=0x3366ffff:c1=0xff993340:x0=0:y0=0:x1=1920:y1=1080" \
    -frames:v 1 -pix_fmt rgba "$work/input.png"

count=0
for preset in "$here"/presets/*.json; do
    name=$(basename "$preset" .json)
    input_cli=()
    ffmpeg_in=(-f lavfi -i "color=c=black@0:s=$size,format=rgba")
    melt_in=(color:0x00000000)
    if [ "$name" = composite ]; then
        input_cli=(--input "$work/input.png")
        ffmpeg_in=(-i "$work/input.png")
        melt_in=("$work/input.png")
    fi
    "$cli" render --params "$preset" "${input_cli[@]}" -o "$work/$name.cli.png"
    ffmpeg -loglevel error -y "${ffmpeg_in[@]}" -vf "format=rgba,frei0r=filter_name=veltrace:filter_params=$preset" \
        -frames:v 1 "$work/$name.ffmpeg.png"
    melt -quiet -profile atsc_1080p_25 "${melt_in[@]}" out=0 -filter frei0r.veltrace "0=$preset" \
        -consumer avformat:"$work/$name.melt_%05d.png" vcodec=png pix_fmt=rgba
    same "$name (ffmpeg)" "$work/$name.cli.png" "$work/$name.ffmpeg.png"
    same "$name (melt)" "$work/$name.cli.png" "$work/$name.melt_00001.png"
    count=$((count + 1))
done
echo "frei0r: $count presets, ffmpeg and melt equal to veltrace render byte for byte"

# Trim Paths/End keyframed from 0.25 (25 %) at frame 0 to 0.75 (75 %) at frame 47.
keyed="$here/presets/arc_trims_stagger_random.json"
melt -quiet -profile atsc_1080p_25 color:0x00000000 out=47 -filter frei0r.veltrace "0=$keyed" \
    "Trim Paths/End=0=0.25;47=0.75" -consumer avformat:"$work/keyed_%05d.png" vcodec=png pix_fmt=rgba
[ -f "$work/keyed_00048.png" ] || { echo "FAIL keyframes: melt did not render 48 frames" >&2; exit 1; }
"$cli" render --params "$keyed" --set "Trim Paths/End=25" -o "$work/keyed_first.png"
"$cli" render --params "$keyed" --set "Trim Paths/End=75" -o "$work/keyed_last.png"
same "keyframed first frame" "$work/keyed_00001.png" "$work/keyed_first.png"
same "keyframed last frame" "$work/keyed_00048.png" "$work/keyed_last.png"
if cmp -s "$work/keyed_00001.png" "$work/keyed_00048.png"; then
    echo "FAIL keyframes: the first and last frames are the same" >&2
    exit 1
fi
echo "frei0r: a parameter keyframed in melt renders its first and last frames as veltrace render does"
