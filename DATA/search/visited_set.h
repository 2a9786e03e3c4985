#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "model/grid.h"
#include "search/successors.h"

// Where a term was reached from, in the order a single thread would reach
// it: the parent node, the part of the parent's work (on the goal's end,
// the checked candidates come after every undone step), and the term's
// number within that part.
struct TVisitOrder {
  std::uint32_t parent = 0;
  std::uint32_t part = 0;
  std::uint32_t successor = 0;
  auto operator<=>(const TVisitOrder&) const = default;
};

// A term one end of a search has reached: the level it was first reached
// on, and from where. Within a level the smallest order wins, so that the
// parent kept does not depend on which thread got there first.
struct TVisit {
  std::int32_t level = 0;
  std::int32_t node = -1;   // its index in its level, once the level is done
  TVisitOrder order;
  TRuleStep step;           // the step that reached it from the parent
  std::unique_ptr<TGrid> grid;  // until the level is done
};

// The terms one end has reached, keyed by their text, split into shards
// that threads lock one at a time.
class TVisitedSet {
 public:
  static constexpr std::size_t kShards = 256;

  struct TShard {
    std::mutex lock;
    std::unordered_map<std::string, TVisit> visits;
  };

  using TEntry = std::pair<const std::string, TVisit>;

  // Records the term on the level and hands back its entry; null when an
  // earlier level has it. A new text takes a copy of the grid.
  TEntry* Offer(const std::string& text, std::size_t hash, std::int32_t level, const TVisitOrder& order,
                const TRuleStep& step, const TGrid& grid, bool& added);
  // Only while no thread offers.
  TEntry* Find(const std::string& text, std::size_t hash);
  const TEntry* Find(const std::string& text, std::size_t hash) const;
  TShard& Shard(std::size_t i) { return shards_[i]; }
  const TShard& Shard(std::size_t i) const { return shards_[i]; }

 private:
  static std::size_t ShardIndex(std::size_t hash) { return (hash >> 20) % kShards; }
  std::array<TShard, kShards> shards_;
};
