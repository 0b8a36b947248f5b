#!/usr/bin/env bash
# Builds Airline and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh

echo "Building Airline. The first time, this takes a few minutes."
[[ -f build/release/build.ninja ]] || cmake --preset release -DAIRLINE_TESTS=OFF --log-level=WARNING
cmake --build --preset release --target airline
exec build/release/bin/airline "$@"
