#!/usr/bin/env bash
# Builds the debug, sanitizer, release and fuzz configurations, runs the tests of the first two
# and a bounded fuzz run (each target a few thousand inputs or 15 seconds).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 4)"
export SDL_AUDIODRIVER=dummy
# A compiler warning fails the build here, so none slips back in.
for preset in default asan release fuzz; do
    cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build --preset "$preset" -j "$jobs"
done
ctest --preset default -j "$jobs"
ctest --preset asan -j "$jobs"
ctest --preset fuzz -j "$jobs"
