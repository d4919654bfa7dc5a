#!/usr/bin/env bash
# Fails when the includes between the folders of src/ form a cycle, and names the folders in it.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rE --include='*.cpp' --include='*.h' '^#include "[^"]+/[^"]+"' . |
    sed -nE 's|^\./(.*)/[^/]+:#include "(.*)/[^/]+".*|\1 \2|p' |
    awk '$1 != $2' | sort -u | tsort >/dev/null
