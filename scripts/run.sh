#!/usr/bin/env bash
# Installs what is missing, builds, and starts Varnel 96.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DVARNEL_BUILD_TESTS=OFF
exec build/varnel96 "$@"
