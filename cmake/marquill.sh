#!/bin/sh
# Starts Marquill from its program folder.
exec "$(dirname "$(readlink -f "$0")")/../lib/marquill/marqui32" "$@"
