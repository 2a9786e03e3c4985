#!/bin/sh
# Peak memory of `vantik2-cli export` of a 6,400-step proof to .svg and to
# .tex, as a multiple of the output's size, over RUNS runs: export streams
# its output to the atomic writer, so the multiple stays below 2.
# Usage: bench/export_memory.sh [CLI] [RUNS]
set -eu
. "$(dirname "$0")/ratios.sh"
cli=${1:-build-bench/cli/vantik2-cli}
runs=${2:-3}
[ -x "$cli" ] || { echo "export_memory: no program at $cli" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "export_memory: needs /usr/bin/time (Debian package time)" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
proof="$dir/wide-steps.eq"
steps=6400
# Each step a term of 81 columns: boxes, forks, crosses and joins.
awk -v n="$steps" 'BEGIN {
  term = "-"
  for (i = 0; i < 16; i++) term = term ".[box].<.x.>.-"
  print n
  for (i = 0; i < n; i++) { print "0,(0,1),0,1," (i == 0 ? 0 : 3 + i % 40); print ""; print term }
}' > "$proof"

for format in svg tex; do
  out="$dir/proof.$format"
  ratios=""
  i=0
  while [ "$i" -lt "$runs" ]; do
    kb=$(/usr/bin/time -f %M "$cli" export "$proof" -o "$out" 2>&1 >/dev/null | tail -n 1)
    bytes=$(wc -c < "$out")
    ratios="$ratios $(ratio_of "$kb" "$bytes")"
    i=$((i + 1))
  done
  set -- $(min_median "$ratios")
  printf 'export .%s of %d steps (%d bytes): peak RSS / output size: %sx (median; min %sx over %d runs)\n' \
    "$format" "$steps" "$bytes" "$2" "$1" "$3"
done
