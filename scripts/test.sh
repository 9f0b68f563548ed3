#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal
# build and with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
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
