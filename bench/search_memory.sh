#!/bin/sh
# Peak memory of `vantik2-cli search` that no chain ends, so that it runs
# until its memory bound stops it, as a share of the bound (--memory), for
# a few bounds. Every share must stay below 1.
# Usage: bench/search_memory.sh [CLI] [BOUNDS_MB...]
set -eu
cli=${1:-build-bench/cli/vantik2-cli}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- 100 500 2048
[ -x "$cli" ] || { echo "search_memory: no program at $cli" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "search_memory: needs /usr/bin/time (Debian package time)" >&2; exit 2; }

for mb in "$@"; do
  # A cross and two plain wires mean different things: no chain joins them.
  out=$(/usr/bin/time -f '%M' "$cli" search 'x' '--.--' --max-steps 100 --seconds 600 --memory "$mb" 2>&1 >/dev/null || true)
  case "$out" in
    *"memory bound"*) ;;
    *) echo "search_memory: the search at $mb MB did not stop at its memory bound: $out" >&2; exit 1 ;;
  esac
  kb=$(echo "$out" | tail -n 1)
  awk -v kb="$kb" -v mb="$mb" 'BEGIN { printf "search peak RSS / --memory %d MB: %.3f\n", mb, kb / (mb * 1024) }'
done
