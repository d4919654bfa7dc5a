#!/usr/bin/env bash
# Formats the C++ sources; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} == --check ]] && options=(--dry-run --Werror)
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-16 "${options[@]}"
