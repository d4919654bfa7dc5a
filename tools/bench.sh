#!/usr/bin/env bash
# Builds and runs the benchmarks.  Usage: tools/bench.sh [--benchmark_filter=REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh test
cmake --preset release -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
cmake --build --preset release --target benchmarks
exec build/bench/benchmarks "$@"
