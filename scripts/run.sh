#!/usr/bin/env bash
# Installs what is missing, builds (Release, no tests) and starts Varnel 96.
# The program's build lives in build-run/, apart from the test builds. The program
# runs in the user's data folder, ${XDG_DATA_HOME:-$HOME/.local/share}/varnel96
# (made when missing), where it keeps its history files, never in this checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=OFF
data=${XDG_DATA_HOME:-$HOME/.local/share}/varnel96
mkdir -p "$data"
echo "Varnel 96 keeps its history files (Pick3.vrn ...) in $data"
cd "$data"
exec "$root/build-run/varnel96" "$@"
