#!/usr/bin/env bash
# Installs what is missing, builds (Release, no tests) and starts Varnel 96.
# The program's build lives in build-run/, apart from the test builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=OFF
exec build-run/varnel96 "$@"
