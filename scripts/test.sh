#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal
# build and with AddressSanitizer and UndefinedBehaviorSanitizer; then the logic and
# odds tests once more with ThreadSanitizer, since odds runs fight on many threads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}  # JOBS=6 on a shared machine
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for config in normal sanitize; do
  dir=build/test-$config
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ $config = sanitize ] && flags+=(-DTBS_SANITIZE=ON -DTBS_BUILD_BENCH=OFF)
  echo "== $config build"
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $config tests"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 900
done

# ThreadSanitizer: only the logic folders and the odds, which are what runs on threads.
dir=build/test-tsan
tsan_tests=(core_tests rules_tests model_tests battle_tests setup_tests odds_tests)
echo "== thread sanitizer build"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTBS_TSAN=ON -DTBS_BUILD_UI=OFF -DTBS_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$jobs" --target "${tsan_tests[@]}"
echo "== thread sanitizer tests"
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
for t in "${tsan_tests[@]}"; do
  "$dir/tests/$t" --gtest_brief=1
done
