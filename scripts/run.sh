#!/usr/bin/env bash
# Installs what is missing, builds (Release, no tests) and starts Varnel 96.
# The program's build lives in build-run/, apart from the test builds. The program
# runs in the user's data folder, $XDG_DATA_HOME/varnel96 or ~/.local/share/varnel96
# (made when missing; see scripts/data-folder.sh), where it keeps its history files,
# never in this checkout. Without a display to show it on, it says so and stops
# before it installs or builds anything; a display that is named but cannot be
# opened the program itself reports, with this script as the command to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/graphical-session.sh "$@"
scripts/jobs.sh CMAKE_BUILD_PARALLEL_LEVEL >/dev/null
data=$(scripts/data-folder.sh)
scripts/install-deps.sh
scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=OFF
mkdir -p "$data"
echo "Varnel 96 keeps its history files (Pick3.vrn ...) in $data"
cd "$data"
# Named as the command to run again where the program cannot show its windows.
VARNEL_STARTED_AS=$0 exec "$root/build-run/varnel96" "$@"
