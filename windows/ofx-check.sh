#!/usr/bin/env bash
# Checks the Win64 OFX bundle's binary under wine against the Linux one:
# ofx_render_check renders the same frames through each (the default frame
# on 8 threads first, then 8-bit and float frames with a composite), and
# the frames must be equal byte for byte. Run by windows/build.sh once the
# Windows build tree (build/windows) and the Linux one (build/release)
# are configured.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build/windows --target veltrace_ofx ofx_render_check Veltrace
cmake --build build/release --target veltrace_ofx ofx_render_check
windows_ofx=build/windows/ofx/Veltrace.ofx.bundle/Contents/Win64/Veltrace.ofx
linux_ofx=build/release/ofx/Veltrace.ofx.bundle/Contents/Linux-x86-64/Veltrace.ofx

run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/wine" "$run/linux"
# The module beside the check gives the composite scene its layer.
cp "$windows_ofx" build/windows/host/Veltrace.aex build/windows/windows/ofx_render_check.exe "$run/"
(cd "$run" && WINEPREFIX="$run/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    /usr/lib/wine/wine64 ofx_render_check.exe Veltrace.ofx wine)
build/release/windows/ofx_render_check "$linux_ofx" "$run/linux"
for frame in default composite composite_float; do
    cmp "$run/wine/ofx_$frame.raw" "$run/linux/ofx_$frame.raw"
done
echo "OFX: the Win64 bundle's frames (default, composite at 8 bits and in float) equal the Linux bundle's"
