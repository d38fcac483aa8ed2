#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the
# normal build, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run), then the fuzz targets
# for a minute where clang is installed (any finding fails the run). Builds on
# every core, or on as many as CMAKE_BUILD_PARALLEL_LEVEL says, and runs as many
# tests at once as there are cores, or as CTEST_PARALLEL_LEVEL says.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/jobs.sh CMAKE_BUILD_PARALLEL_LEVEL >/dev/null
jobs=$(scripts/jobs.sh CTEST_PARALLEL_LEVEL)
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=ON \
  -DVARNEL_BUILD_BENCHMARKS="${VARNEL_BUILD_BENCHMARKS:-OFF}"
ctest --test-dir build --no-tests=error --output-on-failure --parallel "$jobs"

scripts/build.sh build-sanitize -DVARNEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVARNEL_BUILD_TESTS=ON -DVARNEL_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp:print_suppressions=0"
ctest --test-dir build-sanitize --no-tests=error --output-on-failure --parallel "$jobs"

if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  scripts/fuzz.sh 60
else
  echo "test: clang is not installed; the fuzz targets were not run" >&2
fi
