#!/usr/bin/env bash
# Installs what is missing, builds Marquill and starts it.  Usage: ./run.sh [script]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release --target marqui32
)
exec "$root/build/bin/marqui32" "$@"
