/*
 * Keeps one entry per term text and settles which arrival at a term is recorded. The caller must
 * pass the same hash for the same text, since it picks the shard. Offer locks that shard, while
 * Find takes no lock.
 */
#include "search/visited_set.h"

TVisitedSet::TEntry* TVisitedSet::Offer(const std::string& text, std::size_t hash, std::int32_t level,
                                        const TVisitOrder& order, const TRuleStep& step, const TGrid& grid, bool& added) {
  TShard& shard = shards_[ShardIndex(hash)];
  const std::lock_guard lock(shard.lock);
  auto [where, inserted] = shard.visits.try_emplace(text);
  added = inserted;
  TVisit& visit = where->second;
  if (inserted) {
    visit.level = level;
    visit.order = order;
    visit.step = step;
    visit.grid = std::make_unique<TGrid>(grid);
  } else if (visit.level != level) {
    return nullptr;
  } else if (order < visit.order) {
    // Only the origin is replaced; the grid copied at the first arrival stays.
    visit.order = order;
    visit.step = step;
  }
  // Map entries keep their address when the table grows, so the pointer outlives later insertions.
  return &*where;
}

TVisitedSet::TEntry* TVisitedSet::Find(const std::string& text, std::size_t hash) {
  auto& visits = shards_[ShardIndex(hash)].visits;
  const auto found = visits.find(text);
  return found == visits.end() ? nullptr : &*found;
}

const TVisitedSet::TEntry* TVisitedSet::Find(const std::string& text, std::size_t hash) const {
  const auto& visits = shards_[ShardIndex(hash)].visits;
  const auto found = visits.find(text);
  return found == visits.end() ? nullptr : &*found;
}
