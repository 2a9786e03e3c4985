#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model/cell_word.h"
#include "model/text_user.h"

class TGrid;

// The process-wide table of interned cell texts. Entry i has text index
// i + 1; equal texts share the first entry that holds them.
//
// A cell word has 16 bits for its index, so at most 65535 texts fit. When
// the table is full, the texts that no live grid refers to any more are
// reclaimed and their indices handed out again, lowest first. A text still
// used by a grid keeps its index. If every entry is in use, the new text is
// not stored, the cell gets no text, and kTextTableFull is reported; the
// table is searched again only once some grid has dropped cells since.
// Words held outside any grid across an interning may therefore lose their
// text at a reclaim; the model keeps every word it needs inside grids.
class TextTable {
 public:
  static constexpr std::uint32_t kMaxEntries = 0xFFFF;
  TextTable();
  // Grids that outlive the table forget it.
  ~TextTable();

  // 0 for the empty text (and for a text that could not be stored).
  std::uint32_t Intern(std::string_view text);
  // The text of an index, or null when the index is 0 or names no entry.
  // Valid until the next Intern.
  const std::string* Text(std::uint32_t index) const;
  std::uint32_t EntryCount() const { return static_cast<std::uint32_t>(entries_.size()); }
  // How many texts could not be stored so far; a reader compares it before
  // and after to learn whether what it read lost labels.
  std::uint64_t RefusedCount() const { return refusedCount_; }

  // Every grid registers itself (through the TTextUser it holds) so that a
  // reclaim knows which texts live. Grids may be made and dropped on any
  // thread.
  void Attach(TTextUser& user);
  void Detach(TTextUser& user);
  // A grid dropped cells, so some texts may have no user any more.
  void NoteCellsDropped() {
    // Read first: threads that drop cells all the time then share the line.
    if (!reclaimMayHelp_.load(std::memory_order_relaxed)) reclaimMayHelp_.store(true, std::memory_order_relaxed);
  }

 private:
  friend class TextReadScope;
  friend class TextInterning;
  // Intern with interning_ held alone; 0 and refusedCount_ counted when
  // the text could not be stored.
  std::uint32_t InternHeld(std::string_view text);
  // A line of its own each, so that threads on different shards do not
  // share one.
  struct alignas(64) GridShard {
    std::mutex lock;
    TTextUser* first = nullptr;
  };
  GridShard& ShardOf(const TTextUser& user);
  // The slot of the index that holds the text, or of the empty slot where
  // it would go.
  std::size_t SlotOf(std::string_view text) const;
  std::uint32_t Store(std::string_view text, std::size_t slot);
  void Reclaim();

  std::vector<std::unique_ptr<const std::string>> entries_;  // null: reclaimed slot
  // Open addressing: text indices by hash of their text, 0 for an empty
  // slot; twice as many slots as entries can be.
  static constexpr std::size_t kSlots = std::size_t{1} << 17;
  std::vector<std::uint32_t> indexOf_;
  std::vector<std::uint32_t> freeSlots_;  // reclaimed slots, highest first
  // Split so that grids made on many threads at once rarely wait.
  std::array<GridShard, 64> liveGrids_;
  std::atomic<bool> reclaimMayHelp_{true};
  std::uint64_t refusedCount_ = 0;
  // Interning takes it alone; a TextReadScope shares it.
  std::shared_mutex interning_;
};

// While one lives, no text is interned (an Intern on another thread waits),
// so that any number of threads may read cell texts and make, rewrite and
// drop grids. The thread that holds it must not intern.
class TextReadScope {
 public:
  explicit TextReadScope(TextTable& table) : lock_(table.interning_) {}

 private:
  std::shared_lock<std::shared_mutex> lock_;
};

// Interns the texts of one term under one taking of the table's lock,
// taken at the first text: while it is held no other thread interns or
// reads texts, so a scope lives for one term at most. Texts that could not
// be stored are reported once the lock is let go.
class TextInterning {
 public:
  explicit TextInterning(TextTable& table) : table_(table), lock_(table.interning_, std::defer_lock) {}
  TextInterning(const TextInterning&) = delete;
  TextInterning& operator=(const TextInterning&) = delete;
  ~TextInterning();

  // As TextTable::Intern.
  std::uint32_t Intern(std::string_view text);
  // As InternCellText.
  CellWord InternCellText(CellWord word, std::string_view text) {
    return (word & 0xFFFF) | (Intern(text) << 16);
  }

 private:
  TextTable& table_;
  std::unique_lock<std::shared_mutex> lock_;
  std::uint32_t refused_ = 0;
};

void CreateTextTable();
void FreeTextTable();
// The table, created on first use if start-up has not created it.
TextTable& TheTextTable();
// The table if it exists; grids use it to deregister during shut-down.
TextTable* ExistingTextTable();

// The whole stored text of a cell, "" when it has none.
std::string CellText(CellWord word);
// The same without a copy; valid until the next text is interned.
std::string_view CellTextView(CellWord word);
CellWord InternCellText(CellWord word, std::string_view text);

// A cell's text is a list of LF-ended lines: line 0 the annotation, line 1
// the label of an atom or a box.
std::int32_t CellLineCount(CellWord word);
std::string CellLine(CellWord word, std::int32_t n);
// Line n without a copy; valid until the next text is interned.
std::string_view CellLineView(CellWord word, std::int32_t n);
CellWord SetCellLine(CellWord word, std::int32_t n, std::string_view text);

inline std::string CellAnnotation(CellWord word) { return CellLine(word, 0); }
inline CellWord SetCellAnnotation(CellWord word, std::string_view text) { return SetCellLine(word, 0, text); }
inline std::string CellLabel(CellWord word) { return CellLine(word, 1); }
inline CellWord SetCellLabel(CellWord word, std::string_view text) { return SetCellLine(word, 1, text); }
