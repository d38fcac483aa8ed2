#!/usr/bin/env bash
# Checks, before anything is installed or built, that Varnel 96 will have a place
# to show its windows: a display (DISPLAY or WAYLAND_DISPLAY set, or an X display
# named by a -display argument where Qt will try X: no platform named, or xcb among
# those named), or a Qt platform that needs none, named by QT_QPA_PLATFORM or a
# -platform argument (offscreen, vnc, linuxfb, eglfs ...). Takes the program's
# arguments. Where there is none (over ssh, on a text console), says how to start
# it and exits with status 1. The program checks the same before it starts
# (platform/GraphicalSession.h), and then that the X display named can be opened,
# which this check leaves to it.
set -euo pipefail
[[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]] && exit 0

# The value of the last -platform and of the last -display (Qt takes --platform
# and --display too), each looked for on its own, as the program does.
arguments=("$@")
platforms=${QT_QPA_PLATFORM:-}
display=
for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
  case ${arguments[i]} in
    -platform | --platform) platforms=${arguments[++i]} ;;
  esac
done
for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
  case ${arguments[i]} in
    -display | --display) display=${arguments[++i]} ;;
  esac
done

# A list ("wayland;xcb") is tried in turn; options follow a colon ("vnc:size=800x600").
IFS=';' read -ra entries <<<"$platforms"
names=()
for entry in "${entries[@]}"; do
  [[ -n ${entry%%:*} ]] && names+=("${entry%%:*}")
done
for name in "${names[@]}"; do
  case $name in
    xcb | wayland*) ;;
    *) exit 0 ;;
  esac
done
if [[ -n $display ]] && { ((${#names[@]} == 0)) || [[ " ${names[*]} " == *" xcb "* ]]; }; then
  exit 0
fi

cat >&2 <<'TEXT'
Varnel 96 needs a graphical session to show its windows, and there is none here:
neither DISPLAY nor WAYLAND_DISPLAY is set (as over ssh, or on a text console).
Nothing has been installed or built. Start it from a terminal in your desktop, or,
as the user signed in at that desktop, name its display:

  DISPLAY=:0 ./scripts/run.sh
TEXT
exit 1
