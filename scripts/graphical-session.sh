#!/usr/bin/env bash
# Checks, before anything is installed or built, that Varnel 96 will have a place
# to show its windows: a display (DISPLAY or WAYLAND_DISPLAY set), or a Qt
# platform that needs none, named by QT_QPA_PLATFORM or a -platform argument
# (offscreen, vnc, linuxfb, eglfs ...). Takes the program's arguments. Where there
# is none (over ssh, on a text console), says how to start it and exits with
# status 1. The program checks the same before it starts (platform/GraphicalSession.h),
# and then that the X display named can be opened, which this check leaves to it.
set -euo pipefail
[[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]] && exit 0

platforms=${QT_QPA_PLATFORM:-}
while (($#)); do
  if [[ $1 == -platform || $1 == --platform ]] && (($# > 1)); then
    platforms=$2
    shift
  fi
  shift
done
# A list ("wayland;xcb") is tried in turn; options follow a colon ("vnc:size=800x600").
IFS=';' read -ra names <<<"$platforms"
for name in "${names[@]}"; do
  case ${name%%:*} in
    '' | xcb | wayland*) ;;
    *) exit 0 ;;
  esac
done

cat >&2 <<'TEXT'
Varnel 96 needs a graphical session to show its windows, and there is none here:
neither DISPLAY nor WAYLAND_DISPLAY is set (as over ssh, or on a text console).
Nothing has been installed or built. Start it from a terminal in your desktop, or,
as the user signed in at that desktop, name its display:

  DISPLAY=:0 ./scripts/run.sh
TEXT
exit 1
