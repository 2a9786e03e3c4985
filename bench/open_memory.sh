#!/bin/sh
# Peak memory of the editor opening a proof of STEPS rule steps (about 150
# bytes a step: 10^5 steps make some 15 MB) under Qt's offscreen platform,
# until every step is marked and the editor is idle, as a multiple of the
# file's size, over RUNS runs.
# Usage: bench/open_memory.sh [EDITOR] [STEPS] [RUNS]
set -eu
. "$(dirname "$0")/ratios.sh"
editor=${1:-build-bench/vantik2}
steps=${2:-100000}
runs=${3:-3}
[ -x "$editor" ] || { echo "open_memory: no program at $editor" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
proof="$dir/long-proof.eq"
# <.> and -.- by turns, each step made by its rule at the first two columns
# and checked again when opened; twelve labelled, annotated atoms follow.
awk -v n="$steps" 'BEGIN {
  tail = ""
  for (c = 0; c < 12; c++) tail = tail ".:f" c ":'"'"'n" (c % 5) "'"'"'"
  print n; print "1,(0,1),0,2,0"; print ""; print "<.>" tail
  for (i = 1; i < n; i++) {
    if (i % 2) { print "0,(0,1),0,2,49"; print "line.  <.> = -.-"; print "-.-" tail }
    else { print "0,(0,1),0,2,50"; print "line.  -.- = <.>"; print "<.>" tail }
  }
}' > "$proof"
bytes=$(wc -c < "$proof")

# The editor's own settings and desktop files go to the run's folder.
export HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
export QT_QPA_PLATFORM=offscreen

# Ticks of processor time the process has used.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone; }

ratios=""
i=0
while [ "$i" -lt "$runs" ]; do
  "$editor" "$proof" >/dev/null 2>&1 &
  pid=$!
  # Idle: no processor time used for a whole second, after it has started.
  last=-1
  idle=0
  while [ "$idle" -lt 5 ]; do
    sleep 0.2
    now=$(ticks "$pid")
    [ "$now" = gone ] && { echo "open_memory: the editor stopped" >&2; exit 2; }
    if [ "$now" = "$last" ]; then idle=$((idle + 1)); else idle=0; fi
    last=$now
  done
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  ratios="$ratios $(ratio_of "$kb" "$bytes")"
  i=$((i + 1))
done
set -- $(min_median "$ratios")
printf 'opening %d bytes (%d steps): min %sx, median %sx over %d runs\n' "$bytes" "$steps" "$1" "$2" "$3"
printf 'peak RSS / file size: %sx\n' "$2"
