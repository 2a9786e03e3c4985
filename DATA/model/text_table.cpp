/*
 * Stores each distinct cell text once and hands out the index that a cell word carries in its
 * upper 16 bits. Interning finds a text by linear probing over a table of indices, or stores it in
 * a reclaimed or new entry. When none is left, a reclaim marks the texts used by the registered
 * grids and frees the others. TextInterning holds the interning lock meanwhile, and the lists of
 * grids have shard locks of their own, taken inside it.
 */
#include "model/text_table.h"

#include <algorithm>
#include <functional>

#include "model/grid.h"
#include "model/model_events.h"

namespace {
std::unique_ptr<TextTable>& TableSlot() {
  static std::unique_ptr<TextTable> table;
  return table;
}
}  // namespace

void CreateTextTable() { TableSlot() = std::make_unique<TextTable>(); }

TextTable::TextTable() : indexOf_(kSlots, 0) {}
void FreeTextTable() { TableSlot().reset(); }

TextTable& TheTextTable() {
  if (!TableSlot()) CreateTextTable();
  return *TableSlot();
}

TextTable* ExistingTextTable() { return TableSlot().get(); }

std::uint32_t TextTable::Intern(std::string_view text) {
  TextInterning interning(*this);
  return interning.Intern(text);
}

std::uint32_t TextTable::InternHeld(std::string_view text) {
  std::size_t slot = SlotOf(text);
  if (indexOf_[slot] != 0) return indexOf_[slot];
  // A search walks the cells of all registered grids, so it runs only when no entry is left and
  // some grid has dropped cells since the last one.
  if (freeSlots_.empty() && entries_.size() >= kMaxEntries && reclaimMayHelp_) {
    Reclaim();
    slot = SlotOf(text);  // the reclaim rebuilt the slots
  }
  if (!freeSlots_.empty() || entries_.size() < kMaxEntries) return Store(text, slot);
  ++refusedCount_;
  return 0;
}

std::uint32_t TextInterning::Intern(std::string_view text) {
  if (text.empty()) return 0;
  if (!lock_.owns_lock()) lock_.lock();
  const std::uint32_t index = table_.InternHeld(text);
  // The empty text has already returned, so 0 here means a refused text, and the comparison adds
  // 1.
  refused_ += index == 0;
  return index;
}

TextInterning::~TextInterning() {
  if (lock_.owns_lock()) lock_.unlock();
  // Told outside the lock: whoever listens may intern.
  for (; refused_ > 0; --refused_) ReportModelEvent(ModelEvent::kTextTableFull);
}

TextTable::GridShard& TextTable::ShardOf(const TTextUser& user) {
  // Grids of one size lie a fixed stride apart, so the address is mixed
  // before it picks a shard.
  const std::uint64_t mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&user)) * 0x9E3779B97F4A7C15u;
  // The low bits of the product depend only on the low bits of the address, which alignment keeps
  // alike, so the shard comes from the upper half.
  return liveGrids_[(mixed >> 32) % liveGrids_.size()];
}

void TextTable::Attach(TTextUser& user) {
  GridShard& shard = ShardOf(user);
  const std::lock_guard lock(shard.lock);
  user.table_ = this;
  user.previous_ = nullptr;
  user.next_ = shard.first;
  if (shard.first) shard.first->previous_ = &user;
  shard.first = &user;
}

void TextTable::Detach(TTextUser& user) {
  {
    GridShard& shard = ShardOf(user);
    const std::lock_guard lock(shard.lock);
    if (user.previous_)
      user.previous_->next_ = user.next_;
    else
      shard.first = user.next_;
    if (user.next_) user.next_->previous_ = user.previous_;
    user.table_ = nullptr;
  }
  // Noted after the unlinking: noted before, a reclaim could clear the flag, still find this grid
  // listed, and leave nothing to prompt another search.
  NoteCellsDropped();
}

TextTable::~TextTable() {
  for (GridShard& shard : liveGrids_) {
    const std::lock_guard lock(shard.lock);
    for (TTextUser* user = shard.first; user;) {
      TTextUser* next = user->next_;
      // With table_ null, the grid's own destructor later skips Detach and does not touch the
      // destroyed table.
      user->table_ = nullptr;
      user->previous_ = user->next_ = nullptr;
      user = next;
    }
    shard.first = nullptr;
  }
}

TTextUser::TTextUser(const TGrid& grid) : grid_(grid) { TheTextTable().Attach(*this); }

TTextUser::~TTextUser() {
  if (table_) table_->Detach(*this);
}

std::size_t TextTable::SlotOf(std::string_view text) const {
  constexpr std::size_t mask = kSlots - 1;
  // The mask wraps the probe round, as kSlots is a power of two. With 131072 slots for at most
  // 65535 entries, there is always an empty slot to end the loop.
  for (std::size_t slot = std::hash<std::string_view>{}(text) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = indexOf_[slot];
    if (index == 0 || *entries_[index - 1] == text) return slot;
  }
}

// The slot must come from SlotOf for this same text, with no reclaim in between, since a reclaim
// moves indices to other slots.
std::uint32_t TextTable::Store(std::string_view text, std::size_t slot) {
  auto owned = std::make_unique<const std::string>(text);
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[index - 1] = std::move(owned);
  } else {
    entries_.push_back(std::move(owned));
    index = static_cast<std::uint32_t>(entries_.size());
  }
  indexOf_[slot] = index;
  return index;
}

const std::string* TextTable::Text(std::uint32_t index) const {
  // An index past the end gives null here, and a reclaimed entry gives null below because its
  // pointer was reset.
  if (index == 0 || index > entries_.size()) return nullptr;
  return entries_[index - 1].get();
}

void TextTable::Reclaim() {
  // Cleared before the walk, so that a grid dropping cells meanwhile sets it again and the next
  // full table is searched once more.
  reclaimMayHelp_ = false;
  // One longer than entries_, so that text indices serve directly; element 0 takes the marks of
  // cells without text.
  std::vector<bool> used(entries_.size() + 1, false);
  for (GridShard& shard : liveGrids_) {
    const std::lock_guard lock(shard.lock);
    for (const TTextUser* user = shard.first; user; user = user->next_) {
      for (const CellWord cell : user->grid_.AllCells()) {
        const std::uint32_t index = CellTextIndex(cell);
        if (index < used.size()) used[index] = true;
      }
    }
  }
  for (std::uint32_t index = 1; index <= entries_.size(); ++index) {
    auto& entry = entries_[index - 1];
    if (used[index] || !entry) continue;
    entry.reset();
  }
  // The slots are refilled from nothing because emptying single ones would break probe runs and
  // hide texts stored beyond the gap.
  std::fill(indexOf_.begin(), indexOf_.end(), 0);
  for (std::uint32_t index = 1; index <= entries_.size(); ++index)
    if (entries_[index - 1]) indexOf_[SlotOf(*entries_[index - 1])] = index;
  freeSlots_.clear();
  // Counts down so that Store, which takes from the back, reuses the lowest index first: with 2
  // and 5 reclaimed the list is 5, 2.
  for (std::uint32_t index = static_cast<std::uint32_t>(entries_.size()); index >= 1; --index)
    if (!entries_[index - 1]) freeSlots_.push_back(index);
}

std::string_view CellTextView(CellWord word) {
  const TextTable* table = ExistingTextTable();
  const std::string* text = table ? table->Text(CellTextIndex(word)) : nullptr;
  return text ? std::string_view(*text) : std::string_view();
}

std::string CellText(CellWord word) { return std::string(CellTextView(word)); }

CellWord InternCellText(CellWord word, std::string_view text) {
  const std::uint32_t index = TheTextTable().Intern(text);
  // Keeps the lower 16 bits and replaces the index: 0x00031234 with index 5 becomes 0x00051234.
  // Index 0 leaves the cell without text.
  return (word & 0xFFFF) | (index << 16);
}

std::int32_t CellLineCount(CellWord word) {
  const std::string_view text = CellTextView(word);
  return static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string_view CellLineView(CellWord word, std::int32_t n) {
  if (n < 0) return {};
  const std::string_view text = CellTextView(word);
  std::size_t start = 0;
  for (std::int32_t passed = 0; passed < n; ++passed) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) return {};
    start = lf + 1;
  }
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string CellLine(CellWord word, std::int32_t n) { return std::string(CellLineView(word, n)); }

// Rebuilds the whole text around line n and interns it as a new one, so other cells sharing the
// old text keep theirs. Missing lines before n become empty: label "x" on a cell without text
// gives "\nx\n".
CellWord SetCellLine(CellWord word, std::int32_t n, std::string_view text) {
  if (n < 0) return word;
  const std::int32_t lines = CellLineCount(word);
  std::string joined;
  for (std::int32_t i = 0; i < n; ++i) {
    joined.append(CellLineView(word, i));
    joined += '\n';
  }
  joined.append(text);
  joined += '\n';
  for (std::int32_t i = n + 1; i < lines; ++i) {
    joined.append(CellLineView(word, i));
    joined += '\n';
  }
  return InternCellText(word, joined);
}
