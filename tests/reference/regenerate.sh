#!/usr/bin/env bash
# Renders every reference scene with the release build, rewrites its PNG in
# tests/reference/ and puts the frame's SHA-256 into the scene table
# (testhost/scenes.cpp). Look at every PNG that changed before committing.
set -euo pipefail
cd "$(dirname "$0")/../.."
table=testhost/scenes.cpp
cmake --build --preset release
VELTRACE_WRITE_REFERENCES=1 build/release/tests/veltrace_tests --gtest_filter='Scenes/ReferenceRender.*' \
    --gtest_brief=1 |
while read -r word name hash; do
    [ "$word" = reference ] || continue
    # The hash follows the name, on its line or the next.
    NAME="$name" HASH="$hash" perl -0pi -e \
        's/\{"\Q$ENV{NAME}\E",(\s*)"[0-9a-f]*"/{"$ENV{NAME}",$1"$ENV{HASH}"/ or die "$ENV{NAME}: not in the table\n"' \
        "$table"
done
cmake --build --preset release
git status --short tests/reference "$table"
