#!/usr/bin/env bash
# The frei0r filter in real video tools: every preset of tests/frei0r/presets
# rendered by ffmpeg's frei0r filter and by MLT's melt must give, byte for
# byte, the pixels `veltrace render --params PRESET` gives; composite.json
# goes over a PNG input in all three. A parameter and Start X keyframed in
# MLT over 48 frames must render their first and last frames as the CLI
# renders those values. With no preset the filter keeps the input around
# the line; a preset gives the same picture at 540p and 720p as the CLI at
# downsample 2 and 3/2; MLT's sliced updates (threads) do not crash; a bad
# preset is reported once; `melt -query` agrees with `veltrace params`.
# Usage: check_hosts.sh BUILD_DIR (installs ffmpeg, melt and python3-yaml
# when they are missing).
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
cli="$build/cli/veltrace"
export FREI0R_PATH="$build/frei0r"

missing=()
command -v ffmpeg > /dev/null || missing+=(ffmpeg)
command -v melt > /dev/null || missing+=(melt)
python3 -c 'import yaml' 2> /dev/null || missing+=(python3-yaml)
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

# Start X keyframed from 0.1 at frame 0 to 0.6 at frame 47: Start's x from
# 192 to 1152 px of 1920.
melt -quiet -profile atsc_1080p_25 color:0x00000000 out=47 -filter frei0r.veltrace "0=$keyed" \
    "Start X=0=0.1;47=0.6" -consumer avformat:"$work/start_%05d.png" vcodec=png pix_fmt=rgba
[ -f "$work/start_00048.png" ] || { echo "FAIL Start X: melt did not render 48 frames" >&2; exit 1; }
"$cli" render --params "$keyed" --set Start=192,270 -o "$work/start_first.png"
"$cli" render --params "$keyed" --set Start=1152,270 -o "$work/start_last.png"
same "Start X first frame" "$work/start_00001.png" "$work/start_first.png"
same "Start X last frame" "$work/start_00048.png" "$work/start_last.png"
echo "frei0r: Start X keyframed in melt renders its first and last frames as veltrace render does"

# Footage: an opaque PNG through the filter with no preset keeps the input
# around the line, as veltrace render composites it.
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=s=$size" -frames:v 1 -pix_fmt rgb24 "$work/footage.png"
"$cli" render --input "$work/footage.png" --set "Composite Over Original=on" -o "$work/footage.cli.png"
ffmpeg -loglevel error -y -i "$work/footage.png" -vf "format=rgba,frei0r=filter_name=veltrace" -frames:v 1 \
    "$work/footage.ffmpeg.png"
melt -quiet -profile atsc_1080p_25 "$work/footage.png" out=0 -filter frei0r.veltrace \
    -consumer avformat:"$work/footage.melt_%05d.png" vcodec=png pix_fmt=rgba
same "footage (ffmpeg)" "$work/footage.cli.png" "$work/footage.ffmpeg.png"
same "footage (melt)" "$work/footage.cli.png" "$work/footage.melt_00001.png"
pixels "$work/footage.png" "$work/input.raw"
pixels "$work/footage.melt_00001.png" "$work/output.raw"
# The first row lies above the default line, which runs from 25 % to 75 %.
if ! cmp -s <(head -c 7680 "$work/input.raw") <(head -c 7680 "$work/output.raw"); then
    echo "FAIL footage: the input does not show around the line" >&2
    exit 1
fi
echo "frei0r: with no preset, the input shows around the line in ffmpeg and melt"

# One picture at every frame size: the same preset at 1080p, 540p (a
# profile of its own, and MLT's preview scaling of a 1080p profile) and 720p.
cat > "$work/540p" <<PROFILE
description=540p 25 fps
frame_rate_num=25
frame_rate_den=1
width=960
height=540
progressive=1
sample_aspect_num=1
sample_aspect_den=1
display_aspect_num=16
display_aspect_den=9
colorspace=709
PROFILE
scaled="$here/presets/arc_dashes_scaled.json"
"$cli" render --params "$scaled" --downsample 2 -o "$work/scaled_540.cli.png"
"$cli" render --params "$scaled" --downsample 3/2 -o "$work/scaled_720.cli.png"
for run in "540 $work/540p" "720 atsc_720p_25" "540_preview atsc_1080p_25 width=960 height=540"; do
    read -r label profile consumer_size <<< "$run"
    # shellcheck disable=SC2086 # the consumer's size is two words or none
    melt -quiet -profile "$profile" color:0x00000000 out=0 -filter frei0r.veltrace "0=$scaled" \
        -consumer avformat:"$work/scaled_$label.melt_%05d.png" vcodec=png pix_fmt=rgba $consumer_size
    same "$label frame" "$work/scaled_${label%_preview}.cli.png" "$work/scaled_$label.melt_00001.png"
done
echo "frei0r: a preset at 540p and 720p in melt equals veltrace render at downsample 2 and 3/2"

# MLT's threads property updates one instance from several threads at once.
for threads in 2 0; do
    melt -quiet -profile atsc_1080p_25 color:0x00000000 out=3 -filter frei0r.veltrace threads=$threads \
        -consumer avformat:"$work/threads_${threads}_%05d.png" vcodec=png 2> /dev/null ||
        { echo "FAIL threads=$threads: melt exited with $?" >&2; exit 1; }
done
echo "frei0r: melt with threads=2 and threads=0 exits 0"

# A bad preset is read once and reported once, however many frames.
echo '{"Mode": "Spiral"}' > "$work/bad.json"
said=$(melt -quiet -profile atsc_1080p_25 color:0x00000000 out=47 -filter frei0r.veltrace "0=$work/bad.json" \
    -consumer avformat:"$work/bad_%05d.png" vcodec=png 2>&1 | grep -c '^veltrace: ' || true)
[ "$said" = 1 ] || { echo "FAIL bad preset: $said messages for 48 frames, not 1" >&2; exit 1; }
echo "frei0r: a bad preset is reported once in 48 frames"

# melt's description of the filter agrees with veltrace params.
"$cli" params --json > "$work/params.json"
melt -query filter=frei0r.veltrace 2> /dev/null > "$work/query.yml"
python3 - "$work/params.json" "$work/query.yml" <<'PYTHON'
import json, sys, yaml
rows = json.load(open(sys.argv[1]))
query = {p["identifier"]: p for p in yaml.safe_load(open(sys.argv[2]))["parameters"]}
types = {"double": "float", "bool": "boolean", "color": "color", "position": None}
entries = [e for row in rows for e in row.get("frei0r", [])]
problems = [] if query[0]["title"] == "preset" else ["parameter 0 is not the preset"]
if len(entries) + 1 != len(query):
    problems.append(f"{len(entries)} parameters listed, melt has {len(query) - 1}")
for e in entries:
    q = query.get(e["index"], {})
    description = q.get("description", "")
    if q.get("title") != e["name"] or q.get("type") != types[e["type"]] \
            or f"0 = {e['0']}" not in description or f"1 = {e['1']}" not in description:
        problems.append(f"{e['index']} {e['name']}: melt says {q}")
for problem in problems:
    print("FAIL melt -query:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
echo "frei0r: melt -query agrees with veltrace params"
