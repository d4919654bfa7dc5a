#!/usr/bin/env bash
# Random keys, menu commands and answers to dialogs on the main window, under the sanitizers, for so many
# minutes: one seed after another, from FIRST_SEED on. A fault names its seed and the steps that led to it.
# Usage: tools/soak.sh MINUTES [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?Usage: tools/soak.sh MINUTES [FIRST_SEED]}
export RANDOM_USE_SECONDS=$((minutes * 60)) RANDOM_USE_SEED=${2:-1}
# The offscreen screen's complaints about what it cannot do would drown the seeds.
PRESET=sanitize ./test.sh -R 'RandomUse\.' --timeout $((minutes * 60 + 120)) --verbose |
    grep -v 'This plugin does not support'
