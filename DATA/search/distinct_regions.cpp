// The regions of a term told apart by the cells they select, without
// tracing any region twice: every run of cells of an anchor column is
// carried outwards one column at a time, so that all the regions it starts
// cost one step each.
//
// Regions from different anchor columns, or from the same column in the
// same direction, never select the same cells: their first (or last)
// column or their run there differ. Only a leftward region can repeat a
// rightward one, the one anchored at its own first column on the run it
// has there; that one comes first, and the leftward walk keeps track of
// whether tracing rightwards from where it has got to gives its spans back.
#include "search/distinct_regions.h"

#include <algorithm>

namespace {

// Cell indices of a traced span fit its 16-bit halves.
constexpr std::int32_t kLastSpanCell = 0xFFFF;
// Walks carried a column between two asks: a tall column has many runs,
// each of which may be carried across every column of the term.
constexpr std::uint64_t kStepsBetweenAsks = std::uint64_t{1} << 16;

// A run of cells of the anchor column, carried outwards: its span in the
// column reached, while its edges have cut through no cell.
struct TWalk {
  std::int32_t first = 0, end = 0;  // the run, in the anchor column
  std::int32_t top = 0, bottom = 0;
  bool traced = true;
  // Leftwards: the rightward trace from the column reached gives these
  // spans back.
  bool retraced = true;
};

// The span carried from `column` to the next one rightwards, or leftwards,
// as the tracing of a region carries it.
bool CarriedRight(const TGrid& grid, std::int32_t column, std::int32_t& top, std::int32_t& bottom) {
  return CarrySpanRight(grid.Column(column), grid.Column(column + 1), top, bottom);
}

bool CarriedLeft(const TGrid& grid, std::int32_t column, std::int32_t& top, std::int32_t& bottom) {
  return CarrySpanLeft(grid.Column(column), grid.Column(column - 1), top, bottom);
}

class TRegionListBuilder {
 public:
  TRegionListBuilder(const TGrid& grid, std::vector<TRegion>& regions,
                     const std::function<bool(std::uint64_t)>& mayGoOn)
      : grid_(grid), regions_(regions), mayGoOn_(mayGoOn) {}

  bool Build() {
    regions_.clear();
    const std::int32_t columns = grid_.ColumnCount();
    for (std::int32_t anchor = 0; anchor <= columns; ++anchor) {
      if (!mayGoOn_(HeldBytes())) return false;
      if (anchor > 0 && !Leftwards(anchor)) return false;
      if (anchor < columns && !Rightwards(anchor)) return false;
    }
    walks_ = {};
    return mayGoOn_(HeldBytes());
  }

 private:
  std::uint64_t HeldBytes(std::size_t regionRoom, std::size_t walkRoom) const {
    return regionRoom * sizeof(TRegion) + walkRoom * sizeof(TWalk);
  }
  std::uint64_t HeldBytes() const { return HeldBytes(regions_.capacity(), walks_.capacity()); }

  // A walk for every run of cells of the column, by first cell and then
  // end cell.
  bool StartWalks(std::int32_t column) {
    const std::int32_t cells = std::min(grid_.Column(column).Count(), kLastSpanCell);
    const auto runs = static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells + 1) / 2;
    if (runs > walks_.capacity() && !mayGoOn_(HeldBytes(regions_.capacity(), walks_.capacity() + runs))) return false;
    walks_.clear();
    walks_.reserve(runs);
    for (std::int32_t first = 0; first < cells; ++first)
      for (std::int32_t end = first + 1; end <= cells; ++end) walks_.push_back({first, end, first, end});
    return true;
  }

  // Asks again once enough walks have been carried since the last time.
  bool Carried(std::size_t walks) {
    carried_ += walks;
    if (carried_ < kStepsBetweenAsks) return true;
    carried_ = 0;
    return mayGoOn_(HeldBytes());
  }

  bool Add(const TRegion& region) {
    if (regions_.size() == regions_.capacity()) {
      const std::size_t room = std::max<std::size_t>(64, 2 * regions_.capacity());
      // The old list and the new one, while it is copied over.
      if (!mayGoOn_(HeldBytes(regions_.capacity() + room, walks_.capacity()))) return false;
      regions_.reserve(room);
    }
    regions_.push_back(region);
    return true;
  }

  // The regions from the anchor edge rightwards, by far edge.
  bool Rightwards(std::int32_t anchor) {
    if (!StartWalks(anchor)) return false;
    for (std::int32_t far = anchor + 1; far <= grid_.ColumnCount(); ++far) {
      bool any = false;
      for (TWalk& walk : walks_) {
        if (walk.traced && far > anchor + 1) walk.traced = CarriedRight(grid_, far - 2, walk.top, walk.bottom);
        if (!walk.traced) continue;
        any = true;
        if (!Add({anchor, far, walk.first, walk.end})) return false;
      }
      if (!any) break;
      if (!Carried(walks_.size())) return false;
    }
    return true;
  }

  // The regions from the anchor edge leftwards that no rightward region
  // selects, by far edge: walked from the anchor outwards, then put in order.
  bool Leftwards(std::int32_t anchor) {
    if (!StartWalks(anchor - 1)) return false;
    const std::size_t block = regions_.size();
    for (std::int32_t far = anchor - 1; far >= 0; --far) {
      bool any = false;
      for (TWalk& walk : walks_) {
        if (walk.traced && far < anchor - 1) Carry(far, walk);
        if (!walk.traced) continue;
        any = true;
        // Then the rightward region from this column on the run it has
        // here selects the same cells (a single column always does). That
        // run has cells: an empty span carries to an empty one, and the
        // anchor's run is not empty.
        if (!walk.retraced && !Add({anchor, far, walk.first, walk.end})) return false;
      }
      if (!any) break;
      if (!Carried(walks_.size())) return false;
    }
    // Walked by far edge descending, each edge's regions by run: reversed
    // whole, and then each edge's regions back into order of runs.
    const auto begin = regions_.begin() + static_cast<std::ptrdiff_t>(block);
    std::reverse(begin, regions_.end());
    for (auto group = begin; group != regions_.end();) {
      const auto next = std::find_if(group, regions_.end(), [&](const TRegion& r) { return r.farEdge != group->farEdge; });
      std::reverse(group, next);
      group = next;
    }
    return true;
  }

  // Carries the walk from column `far + 1` to `far`, and asks whether the
  // rightward trace from its new span reaches the one it left.
  void Carry(std::int32_t far, TWalk& walk) {
    const std::int32_t leftTop = walk.top, leftBottom = walk.bottom;
    walk.traced = CarriedLeft(grid_, far + 1, walk.top, walk.bottom);
    if (!walk.traced || !walk.retraced) return;
    std::int32_t top = walk.top, bottom = walk.bottom;
    walk.retraced = CarriedRight(grid_, far, top, bottom) && top == leftTop && bottom == leftBottom;
  }

  const TGrid& grid_;
  std::vector<TRegion>& regions_;
  const std::function<bool(std::uint64_t)>& mayGoOn_;
  std::vector<TWalk> walks_;
  std::uint64_t carried_ = 0;
};

}  // namespace

bool DistinctCellRegions(const TGrid& grid, std::vector<TRegion>& regions,
                         const std::function<bool(std::uint64_t bytes)>& mayGoOn) {
  return TRegionListBuilder(grid, regions, mayGoOn).Build();
}

std::vector<TRegion> DistinctCellRegions(const TGrid& grid) {
  std::vector<TRegion> regions;
  DistinctCellRegions(grid, regions, [](std::uint64_t) { return true; });
  return regions;
}
