// Start and goal terms a known number of random offered steps apart, one
// "DEPTH<TAB>FROM<TAB>TO" line each, for bench/search_success.sh: random
// terms of 2 to 40 columns across every rule family, and as many pairs
// per depth as asked.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/data/search_pairs.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s MAX_DEPTH PAIRS_UP_TO_5 PAIRS_ABOVE_5\n", argv[0]);
    return 2;
  }
  const int maxDepth = std::atoi(argv[1]), shallow = std::atoi(argv[2]), deep = std::atoi(argv[3]);
  const TTermLimits limits{40, 7, true, 3, 3};
  std::uint32_t seed = 1;
  for (int depth = 1; depth <= maxDepth; ++depth) {
    for (int made = 0; made < (depth <= 5 ? shallow : deep); ++seed) {
      const TSearchPair pair = ForwardChainPair(seed, depth, limits);
      TGrid from;
      from.Parse(pair.from);
      if (from.ColumnCount() < 2 || pair.from == pair.to) continue;
      std::printf("%d\t%s\t%s\n", depth, pair.from.c_str(), pair.to.c_str());
      std::fflush(stdout);
      ++made;
    }
  }
  return 0;
}
