#!/bin/sh
# Peak memory of `vantik2-cli check` on a proof of one-cell steps of about
# SIZE_MB megabytes, as a multiple of the file's size, over RUNS runs.
# Usage: bench/check_memory.sh [CLI] [SIZE_MB] [RUNS]
set -eu
. "$(dirname "$0")/ratios.sh"
cli=${1:-build-bench/cli/vantik2-cli}
size_mb=${2:-10}
runs=${3:-5}
[ -x "$cli" ] || { echo "check_memory: no program at $cli" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "check_memory: needs /usr/bin/time (Debian package time)" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
proof="$dir/one-cell-steps.eq"
# A first step, then hand-made steps, each a wire: 24 bytes a step.
steps=$((size_mb * 1000000 / 24))
awk -v n="$steps" 'BEGIN {
  print n; print "1,(-1,0),0,0,0"; print ""; print "-"
  for (i = 1; i < n; i++) { print "1,(-1,0),0,0,1"; print "Manual"; print "-" }
}' > "$proof"
bytes=$(wc -c < "$proof")

ratios=""
i=0
while [ "$i" -lt "$runs" ]; do
  kb=$(/usr/bin/time -f %M "$cli" check "$proof" 2>&1 >/dev/null | tail -n 1)
  ratios="$ratios $(ratio_of "$kb" "$bytes")"
  i=$((i + 1))
done
set -- $(min_median "$ratios")
printf 'check peak RSS / file size on %d bytes (%d one-cell steps): min %sx, median %sx over %d runs\n' \
  "$bytes" "$steps" "$1" "$2" "$3"
