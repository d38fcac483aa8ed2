#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang in build-fuzz and runs them side by
# side, each for the number of seconds given (default 600). Any finding fails the
# run; its input is kept in build-fuzz/findings/ (replay it with
# build-fuzz/fuzz/<target> <file>). New inputs gather in build-fuzz/corpus/<target>;
# the seeds in fuzz/corpus/<target> are only read. Builds on every core, or on as
# many as CMAKE_BUILD_PARALLEL_LEVEL says; runs as many targets at once as there
# are cores, or as CTEST_PARALLEL_LEVEL says, the others after them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build_jobs=$(scripts/jobs.sh CMAKE_BUILD_PARALLEL_LEVEL)
at_once=$(scripts/jobs.sh CTEST_PARALLEL_LEVEL)
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "fuzz: clang and clang++ are needed (scripts/install-deps.sh test installs them)" >&2
  exit 1
fi

targets=(fuzz_history fuzz_lucky_number fuzz_constants)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVARNEL_BUILD_TESTS=OFF -DVARNEL_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$build_jobs" --target "${targets[@]}"

# A smaller quarantine and shorter allocation stacks than the defaults: the
# history target allocates much (Qt strings), and runs about three times as fast.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=16:malloc_context_size=5"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/findings
status=0
for ((first = 0; first < ${#targets[@]}; first += at_once)); do
  round=("${targets[@]:first:at_once}")
  pids=()
  for t in "${round[@]}"; do
    mkdir -p "build-fuzz/corpus/$t"
    build-fuzz/fuzz/$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!round[@]}"; do
    t=${round[$i]}
    if wait "${pids[$i]}"; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$t.log")
      rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build-fuzz/$t.log")
      echo "fuzz: $t: ${runs:-?} inputs in ${seconds} s (${rate:-?}/s), nothing found"
    else
      status=1
      echo "fuzz: $t found a fault (build-fuzz/$t.log):" >&2
      tail -n 60 "build-fuzz/$t.log" >&2
    fi
  done
done
exit $status
