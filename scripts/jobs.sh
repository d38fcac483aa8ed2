#!/usr/bin/env bash
# Prints how many jobs to run at once: the value of the environment variable
# named, CMAKE_BUILD_PARALLEL_LEVEL for building or CTEST_PARALLEL_LEVEL for
# running tests, where it is set, and otherwise the number of cores (nproc).
# Stops with a message, and status 1, when the value is no whole number of 1
# or more.
set -euo pipefail
name=$1
value=${!name:-}
if [[ -z $value ]]; then
  nproc
elif [[ $value =~ ^[0-9]+$ ]] && ((10#$value > 0)); then
  echo $((10#$value))
else
  echo "$name is \"$value\": it must be a number of jobs, 1 or more (or unset, for every core)." >&2
  exit 1
fi
