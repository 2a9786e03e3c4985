#!/bin/sh
# How often the search finds a chain between random terms (2 to 40 columns)
# a known number of random offered rule steps apart, per depth built, with
# --threads 4 --seconds 10 and --max-steps 8 (so that a chain as long as
# the deepest built can be found). It runs the default search (breadth
# first); set SEARCH_OPTIONS=--best-first to measure that instead.
#
#   bench/search_success.sh [BUILD_DIR]     (a build with -DVANTIK_BENCH=ON)
#
# VANTIK_CLI names another vantik2-cli to measure (an older build, say);
# PAIRS_SHALLOW and PAIRS_DEEP how many pairs per depth up to 5 and above
# (30 and 15), SEARCH_SECONDS the time per search (10).
set -eu
build=${1:-build-bench}
cli=${VANTIK_CLI:-$build/cli/vantik2-cli}
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
"$build/bench/bench_search_pairs" 8 "${PAIRS_SHALLOW:-30}" "${PAIRS_DEEP:-15}" >"$pairs"
echo "search: ${SEARCH_OPTIONS:-default (breadth first)}, --threads 4 --seconds ${SEARCH_SECONDS:-10} --max-steps 8"
printf 'depth\tfound\tpairs\n'
for depth in 1 2 3 4 5 6 7 8; do
  found=0
  total=0
  while IFS="$(printf '\t')" read -r d from to; do
    [ "$d" = "$depth" ] || continue
    total=$((total + 1))
    # shellcheck disable=SC2086
    if "$cli" search "$from" "$to" --threads 4 --seconds "${SEARCH_SECONDS:-10}" ${SEARCH_OPTIONS:-} \
        --max-steps 8 >/dev/null 2>&1; then
      found=$((found + 1))
    fi
  done <"$pairs"
  printf '%d\t%d\t%d\n' "$depth" "$found" "$total"
done
