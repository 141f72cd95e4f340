#!/usr/bin/env bash
# run.sh [SECONDS]: builds the fuzz targets with clang into build/fuzz and runs every target for
# SECONDS (30 by default), all at once, each on a copy of its seed corpus in corpus/<name>/ (the
# committed corpus never grows), with its dictionary <name>.dict when there is one. Fails when
# any target reports a crash, a leak, a sanitizer finding or a time-out; its log and the input
# that broke it stay in build/fuzz/run/<name>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKVT_FUZZ=ON -DKVT_BUILD_TESTS=OFF -DKVT_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target kvt_fuzz

work="$build/run"
rm -rf "$work"
names=()
pids=()
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  name="${name#fuzz_}"
  mkdir -p "$work/$name/corpus"
  cp "$root/tests/fuzz/corpus/$name"/* "$work/$name/corpus/"
  dict=()
  [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
  (
    cd "$work/$name"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/tests/fuzz/kvt_fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/$name/" "${dict[@]}" corpus >log 2>&1
  ) &
  names+=("$name")
  pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(grep -m1 -E '^Done [0-9]+ runs' "$work/$name/log" || echo done)"
  else
    echo "fuzz $name: FAILED (log and input in $work/$name)"
    tail -n 80 "$work/$name/log"
    status=1
  fi
done
exit "$status"
