#!/usr/bin/env bash
# Builds the debug, sanitizer and release configurations and runs the tests of the first two.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 4)"
export SDL_AUDIODRIVER=dummy
for preset in default asan release; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
done
ctest --preset default -j "$jobs"
ctest --preset asan -j "$jobs"
