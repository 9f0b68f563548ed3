#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal
# build and with AddressSanitizer and UndefinedBehaviorSanitizer (assertions on); then the logic and
# odds tests once more with ThreadSanitizer, since odds runs fight on many threads;
# then the readers' fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}  # JOBS=6 on a shared machine
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for config in normal sanitize; do
  dir=build/test-$config
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  # The sanitizer build also keeps the assertions (no NDEBUG), so the invariants the
  # engine's short cuts rely on are checked on every test battle.
  [ $config = sanitize ] && flags+=(-DTBS_SANITIZE=ON -DTBS_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g")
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

# The readers' fuzz targets, built with clang, each run briefly on the seeds the program
# writes itself (a minute in all); the README says how to run them longer.
dir=build/test-fuzz
echo "== fuzz build"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTBS_BUILD_FUZZ=ON \
      -DTBS_BUILD_UI=OFF -DTBS_BUILD_TESTS=OFF -DTBS_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$jobs" --target battle_file_fuzz unit_file_fuzz report_fuzz startup_fuzz \
      round_trip_fuzz write_seeds
echo "== fuzz runs"
rm -rf "$dir/seeds" "$dir/corpus"
"$dir/fuzz/write_seeds" "$dir/seeds"
#        target       seeds   dictionary
for run in "battle_file battle battle_file" "unit_file unit battle_file" "report report report" \
           "startup battle battle_file" "round_trip battle battle_file"; do
  read -r target seeds dict <<< "$run"
  mkdir -p "$dir/corpus/$target"
  echo "-- $target"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/${target}_fuzz" -max_total_time=11 -timeout=10 -rss_limit_mb=2048 \
      -dict="fuzz/$dict.dict" -artifact_prefix="$dir/$target-" \
      "$dir/corpus/$target" "$dir/seeds/$seeds" >"$dir/$target.log" 2>&1 || status=$?
  grep -E "^Done|ERROR|SUMMARY|Test unit written" "$dir/$target.log" || true
  if [ $status -ne 0 ]; then tail -40 "$dir/$target.log"; exit $status; fi
done
