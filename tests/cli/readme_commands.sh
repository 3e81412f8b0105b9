#!/usr/bin/env bash
# Runs every command of the README's code blocks (lines indented by four
# spaces) as written, in order and in one shell, in a new folder that holds
# the build as build/release and the tree's examples/, with HOME there too.
# Commands that CI runs elsewhere, or that need what no machine of this
# project has, are named with the reason and not run; ffmpeg and melt lines
# run when those tools are installed, and with --all they must be. The
# benchmark runs only with --all.
# Usage: readme_commands.sh SOURCE_DIR BUILD_DIR [--all]
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
all=${3:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build" "$work/home"
ln -s "$build_dir" "$work/build/release"
ln -s "$source_dir/examples" "$work/examples"

# Lines a README command may start with that are not run here, and why.
not_here() {
    case "$1" in
        sudo\ *) echo "installs into a system folder" ;;
        ./veltrace.sh*) echo "CI runs ./veltrace.sh test, which builds what demo builds" ;;
        windows/build.sh*) echo "CI runs it" ;;
        "cmake -S . -B build/sdk"* | "cmake --build build/sdk"* | *build/sdk/*) echo "needs the host's SDK, which no machine here has" ;;
        "cmake -S . -B build/ofxsdk"* | "cmake --build build/ofxsdk"*) echo "needs the OpenFX headers, which are not on this machine" ;;
        build/release/bench/veltrace_bench*)
            # Minutes of benchmark frames: too long for every test run.
            [ "$all" = --all ] && return 1
            echo "a benchmark of several minutes; CI runs it with --all" ;;
        *) return 1 ;;
    esac
}

script="$work/readme.sh"
echo 'set -euo pipefail' > "$script"
count=0
skipped=0
command=""
while IFS= read -r line || [ -n "$line" ]; do
    [[ "$line" == "    "* ]] || { command=""; continue; }
    command+="${line#    }"
    if [[ "$command" == *\\ ]]; then
        command="${command%\\} "
        continue
    fi
    if why=$(not_here "$command"); then
        echo "not run: $command ($why)"
        skipped=$((skipped + 1))
    elif [[ "$command" =~ (^|[[:space:]])(ffmpeg|melt)[[:space:]] ]] && ! command -v "${BASH_REMATCH[2]}" > /dev/null; then
        [ "$all" = --all ] && { echo "FAIL: ${BASH_REMATCH[2]} is not installed" >&2; exit 1; }
        echo "not run: $command (${BASH_REMATCH[2]} is not installed; CI runs it)"
        skipped=$((skipped + 1))
    else
        printf 'echo %q\n%s\n' "+ $command" "$command" >> "$script"
        count=$((count + 1))
    fi
    command=""
done < "$source_dir/README.md"

cd "$work"
HOME="$work/home" bash "$script"
echo "README: $count commands ran, $skipped not run here"
