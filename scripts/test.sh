#!/usr/bin/env bash
# Installs what is missing, builds and runs every test and the client's first-start road against
# its local server, then the tests again under ASan and UBSan, then runs each fuzz target for 30 s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
"$root/scripts/build.sh" "$root/build/debug" -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build/debug" --output-on-failure -j "$jobs" --timeout 300
# The first start against the local server, on a fresh data folder, and a second start after it.
"$root/scripts/check-local-road.sh" "$root/build/debug"
"$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DKVT_SANITIZE=ON -DKVT_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs" --timeout 600
# The fuzz targets, all at once, each for 30 s on a copy of its seed corpus.
"$root/tests/fuzz/run.sh" 30
