#!/usr/bin/env bash
# Runs clang-tidy over the program's sources.  Usage: tools/tidy.sh [regex of the files to check]
set -euo pipefail
cd "$(dirname "$0")/.."

# Without precompiled headers, so that a missing include shows as well.
cmake -S . -B build/tidy -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-16 -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
find src -name '*.cpp' | grep -E "${1:-.}" |
    xargs -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -n 4 clang-tidy-16 -p build/tidy --quiet --extra-arg=-fno-caret-diagnostics
