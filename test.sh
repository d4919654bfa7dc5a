#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
# Usage: [PRESET=debug|sanitize] ./test.sh [ctest options, such as -R Undo]
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install-packages.sh test
[[ $preset == release ]] || tools/install-packages.sh check
cmake --preset "$preset" -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
