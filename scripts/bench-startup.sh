#!/usr/bin/env bash
# Start-up benchmark, not a test (CI never runs it): starts the program and the
# floor, a bare Qt MDI main window with the same menus and status bar, full
# screen (tests/bench/bench_bare_window.cpp), one after the other, several
# times, under Xvfb and offscreen, and prints the median start-up time and
# peak memory of each and their ratios (program / bare window).
#
# Start-up: launch to the Main Menu painted (the bare window: its MDI area
# painted), with the welcome screen's time set to VARNEL_SCREEN_TIME_MS
# (default 3000 ms, as for users) and that time taken off again. A program
# that waits 3000 ms pays for the wait beyond its length: the timer can run
# late (3.2 ms on a virtual machine whose clock drifts by 0.1 %), and work
# after seconds of idling starts from cold caches. The program alone would
# carry that; so the bare window is also measured a second way, built and
# then shown after the same time on the same kind of timer, with the same
# time taken off ("bare, waiting"). Peak memory: the largest
# resident set (/usr/bin/time -f %M). Also the processor time each used up to
# that paint (less swayed than the clock by other work on a busy machine).
# Where valgrind is installed, also the instructions each runs to that paint,
# the whole run counted (callgrind, once each: the same on a busy machine).
# Goals: start-up <= 1.08x, memory <= 1.05x.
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

# One start: prints "<start-up ms> <peak KB> <processor ms>"; the second
# argument is the welcome screen's time to take off (the program's; 0 for the
# bare window).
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
  awk -v p="$painted" -v s="$start" -v w="$2" -v r="$rss" -v c="${cpu:-0}" \
    'BEGIN { printf "%.2f %d %.2f\n", (p - s) / 1e6 - w, r, c / 1e6 }'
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
  : >"$work/program" && : >"$work/bare" && : >"$work/waiting"
  run_once "$bare" 0 >/dev/null && run_once "$program" "$screen_ms" >/dev/null # warm the caches
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      run_once "$program" "$screen_ms" >>"$work/program"; run_once "$bare" 0 >>"$work/bare"
    else
      run_once "$bare" 0 >>"$work/bare"; run_once "$program" "$screen_ms" >>"$work/program"
    fi
    if ((screen_ms > 0)); then
      VARNEL_BARE_WAIT_MS=$screen_ms run_once "$bare" "$screen_ms" >>"$work/waiting"
    fi
  done
  local pt bt pm bm ptmin btmin pc bc wt wtmin
  pt=$(cut -d' ' -f1 "$work/program" | median); bt=$(cut -d' ' -f1 "$work/bare" | median)
  if ((screen_ms > 0)); then
    wt=$(cut -d' ' -f1 "$work/waiting" | median); wtmin=$(cut -d' ' -f1 "$work/waiting" | sort -n | head -n1)
  else
    wt=$bt; wtmin=$(cut -d' ' -f1 "$work/bare" | sort -n | head -n1)
  fi
  pm=$(cut -d' ' -f2 "$work/program" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
  pc=$(cut -d' ' -f3 "$work/program" | median); bc=$(cut -d' ' -f3 "$work/bare" | median)
  ptmin=$(cut -d' ' -f1 "$work/program" | sort -n | head -n1)
  btmin=$(cut -d' ' -f1 "$work/bare" | sort -n | head -n1)
  awk -v l="$label" -v n="$runs" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" \
      -v ptmin="$ptmin" -v btmin="$btmin" -v pc="$pc" -v bc="$bc" -v wt="$wt" -v wtmin="$wtmin" 'BEGIN {
    printf "%s, %d runs each (median; fastest):\n", l, n
    printf "  start-up     program %7.1f ms; %7.1f ms   bare window %7.1f ms; %7.1f ms   ratio %.3f; %.3f (goal <= 1.08)\n", pt, ptmin, bt, btmin, pt / bt, ptmin / btmin
    printf "  start-up     program %7.1f ms; %7.1f ms   bare, waiting %5.1f ms; %7.1f ms   ratio %.3f; %.3f (goal <= 1.08)\n", pt, ptmin, wt, wtmin, pt / wt, ptmin / wtmin
    printf "  processor    program %7.1f ms              bare window %7.1f ms              ratio %.3f (to launch and paint, whole run)\n", pc, bc, pc / bc
    printf "  peak memory  program %7d KB              bare window %7d KB              ratio %.3f (goal <= 1.05)\n", pm, bm, pm / bm
  }'
  local pi bi
  pi=$(instructions "$program"); bi=$(instructions "$bare")
  if [[ -n $pi && -n $bi ]]; then
    awk -v pi="$pi" -v bi="$bi" 'BEGIN {
    printf "  instructions program %7.1f M               bare window %7.1f M               ratio %.3f (to the first paint, whole run)\n", pi, bi, pi / bi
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
      DISPLAY=":$n" QT_QPA_PLATFORM=xcb measure "Xvfb 1920x1080"
      kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
      ;;
    offscreen)
      QT_QPA_PLATFORM=offscreen measure "offscreen"
      ;;
    *) echo "bench-startup: unknown platform $platform" >&2; exit 2 ;;
  esac
done
