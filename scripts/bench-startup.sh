#!/usr/bin/env bash
# Start-up benchmark, not a test (CI never runs it): starts the program and the
# floor (tests/bench/bench_bare_window.cpp: the program's first pictures built
# from plain Qt classes: the welcome screen with the program's icon, then the
# main window with the same menus and status bar and the Main Menu in its MDI
# area, the window icon set as the program sets it), one after the other,
# several times, under Xvfb and offscreen, and prints the median start-up time
# and peak memory of each and their ratios (program / floor).
#
# First, on each platform, both are started once leaving pictures of what the
# user sees (the welcome screen after its first paint, the main window after
# the Main Menu's); the floor compares its own with the program's and the run
# stops if one differs by a pixel. Both sets stay in
# <build-folder>/startup-pictures/<platform>/.
#
# Start-up: launch to the Main Menu painted, with the welcome screen's time
# set to VARNEL_SCREEN_TIME_MS (default 3000 ms, as for users) and that time
# taken off again; both wait it on the same kind of timer. Peak memory: the
# largest resident set (/usr/bin/time -f %M). Also the processor time each
# used up to that paint (less swayed than the clock by other work on a busy
# machine). Where valgrind is installed, also the instructions each runs to
# that paint, the whole run counted (callgrind, once each: the same on a busy
# machine).
# Goals: start-up <= 1.08x (time), <= 1.13x (instructions); memory <= 1.05x.
#
#   scripts/bench-startup.sh [build-folder] [runs]     (defaults: build-bench, 15)
#   BENCH_PLATFORMS="xvfb offscreen"   which platforms (default: both; xvfb is
#                                      installed with apt-get where missing)
#   BENCH_SCREEN_MS=3000               the welcome screen's time (0 to 3000)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-bench}
runs=${2:-15}
platforms=${BENCH_PLATFORMS:-xvfb offscreen}
screen_ms=${BENCH_SCREEN_MS:-3000}

# Both programs, optimised as users get them.
if [[ ! -x $dir/varnel96 || ! -x $dir/bench_bare_window ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BUILD_TESTS=ON \
    -DVARNEL_BUILD_BENCHMARKS=ON >/dev/null
fi
cmake --build "$dir" --target varnel96 bench_bare_window >/dev/null
program=$root/$dir/varnel96
bare=$root/$dir/bench_bare_window

[[ -x /usr/bin/time ]] || { echo "bench-startup: /usr/bin/time is needed (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" # whatever a run writes stays here

# One start: prints "<start-up ms> <peak KB> <processor ms>", the welcome
# screen's time taken off.
run_once() {
  local start out painted rss cpu
  start=$(date +%s%N)
  out=$(VARNEL_EXIT_AFTER_MENU_PAINT=1 VARNEL_SCREEN_TIME_MS=$screen_ms \
        /usr/bin/time -f 'maxrss %M' "$1" 2>&1 </dev/null) || true
  painted=$(sed -n 's/^painted \([0-9]*\)$/\1/p' <<<"$out" | head -n1)
  rss=$(sed -n 's/^maxrss \([0-9]*\)$/\1/p' <<<"$out" | tail -n1)
  cpu=$(sed -n 's/^cpu \([0-9]*\)$/\1/p' <<<"$out" | head -n1)
  if [[ -z $painted || -z $rss ]]; then
    echo "bench-startup: $1 did not report its first paint:" >&2
    echo "$out" >&2
    return 1
  fi
  awk -v p="$painted" -v s="$start" -v w="$screen_ms" -v r="$rss" -v c="${cpu:-0}" \
    'BEGIN { printf "%.2f %d %.2f\n", (p - s) / 1e6 - w, r, c / 1e6 }'
}

# The program's first pictures and the floor's, which must be the same; the
# welcome screen stays long enough to be painted whatever BENCH_SCREEN_MS says.
compare_pictures() { # platform
  local folder=$root/$dir/startup-pictures/$1 rc=0
  rm -rf "$folder" && mkdir -p "$folder"
  VARNEL_EXIT_AFTER_MENU_PAINT=1 VARNEL_SCREEN_TIME_MS=500 VARNEL_STARTUP_PICTURES=$folder \
    "$program" >/dev/null 2>&1 </dev/null || true
  VARNEL_EXIT_AFTER_MENU_PAINT=1 VARNEL_SCREEN_TIME_MS=500 VARNEL_STARTUP_PICTURES=$folder \
    "$bare" >/dev/null 2>"$folder/floor.log" </dev/null || rc=$?
  if ((rc != 0)); then
    grep -h "FLOOR DIFFERS" "$folder/floor.log" >&2 || true
    echo "bench-startup: the floor does not paint the program's first pictures ($1): see $folder" >&2
    exit 3
  fi
  echo "$1: the floor paints the program's first pictures, pixel for pixel ($folder)"
}

# Millions of instructions a program runs to its first paint, or nothing
# where valgrind is missing or the run fails.
instructions() {
  command -v valgrind >/dev/null || return 0
  local out=$work/callgrind.out
  rm -f "$out"
  VARNEL_EXIT_AFTER_MENU_PAINT=1 VARNEL_SCREEN_TIME_MS=$screen_ms \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1 </dev/null || true
  if [[ -f $out ]]; then
    sed -n 's/^summary: \([0-9]*\)$/\1/p' "$out" | head -n1 | awk '{ printf "%.2f\n", $1 / 1e6 }'
  fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # platform label
  local label=$1 i
  : >"$work/program" && : >"$work/bare"
  run_once "$bare" >/dev/null && run_once "$program" >/dev/null # warm the caches
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      run_once "$program" >>"$work/program"; run_once "$bare" >>"$work/bare"
    else
      run_once "$bare" >>"$work/bare"; run_once "$program" >>"$work/program"
    fi
  done
  local pt bt pm bm ptmin btmin pc bc
  pt=$(cut -d' ' -f1 "$work/program" | median); bt=$(cut -d' ' -f1 "$work/bare" | median)
  pm=$(cut -d' ' -f2 "$work/program" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
  pc=$(cut -d' ' -f3 "$work/program" | median); bc=$(cut -d' ' -f3 "$work/bare" | median)
  ptmin=$(cut -d' ' -f1 "$work/program" | sort -n | head -n1)
  btmin=$(cut -d' ' -f1 "$work/bare" | sort -n | head -n1)
  awk -v l="$label" -v n="$runs" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" \
      -v ptmin="$ptmin" -v btmin="$btmin" -v pc="$pc" -v bc="$bc" 'BEGIN {
    printf "%s, %d runs each (median; fastest):\n", l, n
    printf "  start-up     program %7.1f ms; %7.1f ms   floor %7.1f ms; %7.1f ms   ratio %.3f; %.3f (goal <= 1.08)\n", pt, ptmin, bt, btmin, pt / bt, ptmin / btmin
    printf "  processor    program %7.1f ms              floor %7.1f ms              ratio %.3f (to launch and paint, whole run)\n", pc, bc, pc / bc
    printf "  peak memory  program %7d KB              floor %7d KB              ratio %.3f (goal <= 1.05)\n", pm, bm, pm / bm
  }'
  local pi bi
  pi=$(instructions "$program"); bi=$(instructions "$bare")
  if [[ -n $pi && -n $bi ]]; then
    awk -v pi="$pi" -v bi="$bi" 'BEGIN {
    printf "  instructions program %7.1f M               floor %7.1f M               ratio %.3f (goal <= 1.13; to the first paint, whole run)\n", pi, bi, pi / bi
    }'
  fi
}

for platform in $platforms; do
  case $platform in
    xvfb)
      if ! command -v Xvfb >/dev/null; then
        if [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
          apt-get install -y -qq xvfb >/dev/null
        else
          echo "bench-startup: Xvfb is missing (apt-get install xvfb); skipping" >&2
          continue
        fi
      fi
      n=99
      while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
      xvfb_pid=$!
      for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
      DISPLAY=":$n" QT_QPA_PLATFORM=xcb compare_pictures xvfb
      DISPLAY=":$n" QT_QPA_PLATFORM=xcb measure "Xvfb 1920x1080"
      kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
      ;;
    offscreen)
      QT_QPA_PLATFORM=offscreen compare_pictures offscreen
      QT_QPA_PLATFORM=offscreen measure "offscreen"
      ;;
    *) echo "bench-startup: unknown platform $platform" >&2; exit 2 ;;
  esac
done
