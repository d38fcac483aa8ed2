#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), passing any
# further arguments to cmake's configure step. Builds on every core, or on as many
# as CMAKE_BUILD_PARALLEL_LEVEL says.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(scripts/jobs.sh CMAKE_BUILD_PARALLEL_LEVEL)
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@"
cmake --build "$dir" --parallel "$jobs"
