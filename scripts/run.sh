#!/usr/bin/env bash
# Builds the release configuration and starts the game with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
cmake --preset release >/dev/null
cmake --build --preset release --target pxm2 >&2
exec "$here/build/release/pxm2" "$@"
