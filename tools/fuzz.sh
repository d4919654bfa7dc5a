#!/usr/bin/env bash
# Builds the fuzzers and runs each of them, side by side, for so many seconds.
# Usage: tools/fuzz.sh SECONDS [target ...]     (targets: script settings wav layout; all by default)
# What is found is kept in build/sanitize/fuzz/found/; each target's corpus grows in build/sanitize/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?Usage: tools/fuzz.sh SECONDS [target ...]}
shift
targets=("${@:-script settings wav layout}")
read -ra targets <<<"${targets[*]}"

tools/install-packages.sh test check
cmake --preset sanitize -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
cmake --build --preset sanitize --target "${targets[@]/#/fuzz_}"

work=$PWD/build/sanitize/fuzz
mkdir -p "$work/found" "$work/home"
# As the tests are: no display, sound server or user folders of the one who runs it.
export HOME=$work/home XDG_RUNTIME_DIR=$work/home XDG_CACHE_HOME=$PWD/build/sanitize/tests/cache
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_DATA_HOME
export LSAN_OPTIONS=suppressions=$PWD/tests/library_leaks.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    # Qt keeps each font that it loads where LeakSanitizer cannot see it. The tests watch layout's own leaks.
    leaks=1
    [[ $target == layout ]] && leaks=0
    ASAN_OPTIONS=detect_leaks=$leaks build/sanitize/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" \
        -timeout=20 -rss_limit_mb=3072 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/found/$target-" \
        "$work/$target" "tests/fuzz/seeds/$target" >"$work/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for index in "${!targets[@]}"; do
    if wait "${pids[$index]}"; then
        echo "${targets[$index]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${targets[$index]}.log" | grep -o '[0-9]*$') runs, nothing found"
    else
        failed=1
        echo "${targets[$index]} found a fault:"
        grep -v '^#[0-9]' "$work/${targets[$index]}.log" | tail -60
    fi
done
exit "$failed"
