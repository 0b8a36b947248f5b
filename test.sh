#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest, as in ./test.sh -L sim.
# PRESET=asan or PRESET=tsan runs them under a sanitizer.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install-packages.sh --tests

echo "Building Airline and its tests ($preset)."
cmake --preset "$preset" -DAIRLINE_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
