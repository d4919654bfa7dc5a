#!/usr/bin/env bash
# Random keys, menu commands and answers to dialogs on the main window, under the sanitizers, for so many
# minutes: one seed after another, from FIRST_SEED on. A seed that finds a fault is reported with the steps
# that led to it, and the run goes on with the next one. Each run's whole output is kept in build/sanitize/soak/.
# Usage: tools/soak.sh MINUTES [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?Usage: tools/soak.sh MINUTES [FIRST_SEED]}
seed=${2:-1}
end=$((SECONDS + minutes * 60))
logs=build/sanitize/soak
mkdir -p "$logs"
found=0
while ((SECONDS < end)); do
    log=$logs/from-$seed.log
    if RANDOM_USE_SECONDS=$((end - SECONDS)) RANDOM_USE_SEED=$seed PRESET=sanitize \
        ./test.sh -R 'RandomUse\.' --timeout $((end - SECONDS + 120)) --verbose >"$log" 2>&1; then
        last=$(grep -o 'Seed [0-9]*$' "$log" | tail -1 | grep -o '[0-9]*$')
        echo "Seeds $seed to $last found nothing"
        break
    fi
    found=1
    failed=$(grep -o 'Seed [0-9]*$' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    [[ -n $failed ]] || { tail -40 "$log"; exit 1; } # it did not build or start
    echo "Seed $failed found a fault:"
    # The offscreen screen's complaints about what it cannot do would drown the report.
    grep -v 'This plugin does not support' "$log" | sed -n "/Seed $failed\$/,\$p" | tail -80
    seed=$((failed + 1))
done
exit "$found"
