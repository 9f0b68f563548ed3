#!/usr/bin/env bash
# Installs what is missing, builds the simulator in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTBS_BUILD_TESTS=OFF -DTBS_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -x build/release/ui/tbattlesim ]; then
  exec build/release/ui/tbattlesim "$@"
else
  echo "The desktop program is not built yet; the command line is build/release/cli/tbs-cli."
fi
