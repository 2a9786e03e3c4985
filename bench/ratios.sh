# Shared by the memory benchmarks, which source it: a run's peak as a
# multiple of a size, and the minimum and median of the runs' multiples.

# KB kilobytes as a multiple of BYTES bytes, to two places.
ratio_of() { awk -v kb="$1" -v b="$2" 'BEGIN { printf "%.2f", kb * 1024 / b }'; }

# "MIN MEDIAN COUNT" of the blank-separated multiples given.
min_median() {
  echo "$1" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '
    { r[NR] = $1 }
    END {
      median = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
      printf "%.2f %.2f %d\n", r[1], median, NR
    }'
}
