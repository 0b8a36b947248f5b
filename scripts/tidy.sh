#!/usr/bin/env bash
# Runs clang-tidy over src/, or over the files that match the patterns given. Needs a release build.
set -euo pipefail
cd "$(dirname "$0")/.."

run-clang-tidy-16 -quiet -p "build/${PRESET:-release}" -clang-tidy-binary clang-tidy-16 "${@:-$PWD/src/}"
