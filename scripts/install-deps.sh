#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running
# the program need, and with "test" also those that only the tests need.
#   scripts/install-deps.sh          g++ cmake ninja-build qt6-base-dev fonts-liberation2
#   scripts/install-deps.sh test     the same, and clang libclang-rt-dev xvfb openbox xdotool x11-utils
# Installing needs root: run as root, or with a sudo that asks no password. Otherwise
# it prints the line to run as root and stops (status 1); it never waits for a
# password.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev fonts-liberation2)
# clang and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets;
# an X server, a window manager, xdotool and xwininfo/xprop run the drag test on a
# real display.
[ "${1:-}" = test ] && packages+=(clang libclang-rt-dev xvfb openbox xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
else
  echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
  echo "install-deps: installing them needs root (there is no sudo that works without a password). Run this line as root, for instance after 'su -', then start the script again:" >&2
  echo "" >&2
  echo "  apt-get update && ${install[*]}" >&2
  echo "" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
