#!/usr/bin/env bash
# Checks a built Windows binary as a PE file: x86-64, exactly its entry
# points exported, only KERNEL32 and msvcrt imported; for the module also
# the PIPL resource (type PIPL, id 16000, language 1033) holding exactly
# PIPL_BIN.
# Usage: check-pe.sh MODULE.aex PIPL_BIN    the module
#        check-pe.sh --ofx Veltrace.ofx     the OpenFX plug-in's binary
set -euo pipefail
objdump=x86_64-w64-mingw32-objdump

if [ "$1" = "--ofx" ]; then
    binary=$2
    expected_exports="OfxGetNumberOfPlugins OfxGetPlugin "
    pipl=""
else
    binary=$1
    expected_exports="EffectMain PluginDataEntryFunction "
    pipl=$2
fi

$objdump -f "$binary" | grep -q 'file format pei-x86-64' || { echo "not a PE32+ x86-64 file"; exit 1; }
exports=$($objdump -p "$binary" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\[/ && $NF != "Table" {print $NF}' | sort | tr '\n' ' ')
[ "$exports" = "$expected_exports" ] || { echo "exports: $exports"; exit 1; }
imports=$($objdump -p "$binary" | awk '/DLL Name:/ {print $3}' | sort | tr '\n' ' ')
[ "$imports" = "KERNEL32.dll msvcrt.dll " ] || { echo "imports: $imports"; exit 1; }
if [ -z "$pipl" ]; then
    echo "PE checks passed: exports $exports; imports $imports"
    exit 0
fi
wrestool -l "$binary" | grep -q -- "--type='PIPL' --name=16000 --language=1033" || {
    echo "no PIPL 16000 resource in language 1033:"; wrestool -l "$binary"; exit 1; }
cmp <(wrestool -x --raw --type=PIPL --name=16000 --language=1033 "$binary") "$pipl" || {
    echo "the PIPL resource differs from $pipl"; exit 1; }
echo "PE checks passed: exports $exports; imports $imports; PIPL 16000/1033 is $(stat -c %s "$pipl") bytes"
