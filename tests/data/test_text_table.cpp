#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/fresh_text_table.h"
#include "model/grid.h"
#include "model/model_events.h"
#include "model/text_table.h"

TEST(TextTable, EqualTextsShareTheFirstEntry) {
  const CellWord a = InternCellText(MakeCell(ckAtom, 1, 1), "shared text");
  const CellWord b = InternCellText(MakeCell(ckBox, 2, 1, 3), "shared text");
  EXPECT_NE(CellTextIndex(a), 0u);
  EXPECT_EQ(CellTextIndex(a), CellTextIndex(b));
  EXPECT_EQ(b & 0xFFFF, MakeCell(ckBox, 2, 1, 3)) << "interning keeps the low half";
  EXPECT_EQ(CellText(b), "shared text");
  const CellWord other = InternCellText(a, "Shared text");
  EXPECT_NE(CellTextIndex(other), CellTextIndex(a)) << "comparison is case-sensitive";
}

TEST(TextTable, InterningTheEmptyTextRemovesTheText) {
  const CellWord w = InternCellText(MakeCell(ckAtom, 1, 1), "x");
  const CellWord cleared = InternCellText(w, "");
  EXPECT_EQ(CellTextIndex(cleared), 0u);
  EXPECT_EQ(CellText(cleared), "");
}

TEST(TextTable, IndicesBeyondTheTableReadAsNoText) {
  const CellWord w = MakeCell(ckAtom) | (0xFFFFu << 16);
  EXPECT_EQ(CellText(w), "");
  EXPECT_EQ(CellLineCount(w), 0);
}

TEST(TextTable, LinesOfACellText) {
  const CellWord plain = MakeCell(ckBox, 1, 1, 1);
  EXPECT_EQ(CellLine(plain, 0), "");
  EXPECT_EQ(CellLine(plain, 5), "");

  const CellWord labelled = SetCellLabel(plain, "f");
  EXPECT_EQ(CellText(labelled), "\nf\n");
  EXPECT_EQ(CellLineCount(labelled), 2);
  EXPECT_EQ(CellAnnotation(labelled), "");
  EXPECT_EQ(CellLabel(labelled), "f");
  EXPECT_EQ(CellLine(labelled, 2), "");

  const CellWord annotated = SetCellAnnotation(labelled, "note");
  EXPECT_EQ(CellText(annotated), "note\nf\n");
  EXPECT_EQ(CellLabel(annotated), "f");

  const CellWord third = SetCellLine(plain, 3, "z");
  EXPECT_EQ(CellText(third), "\n\n\nz\n");
}

namespace {

// The tests that fill a table fill one of their own.
class FullTextTable : public ::testing::Test, private TFreshTextTable {
 protected:
  void SetUp() override {
    previous_ = SetModelEventHook([this](ModelEvent e) {
      if (e == ModelEvent::kTextTableFull) ++fullReports_;
    });
  }
  void TearDown() override {
    SetModelEventHook(previous_);
  }
  // A one-column term of atoms labelled first, first + 1, ...
  static std::string Atoms(int first, int count) {
    std::string term;
    for (int i = first; i < first + count; ++i) term += ":L" + std::to_string(i) + ":";
    return term;
  }
  int fullReports_ = 0;
  ModelEventHook previous_;
};

}  // namespace

TEST_F(FullTextTable, ReclaimsTextsNoGridUsesAndKeepsLiveOnes) {
  TGrid live;
  live.Parse(":kept:.[box]'note'");
  const std::string liveText = live.ToText();
  {
    TGrid transient;
    transient.Parse(Atoms(0, 70000));  // more live texts than fit
  }
  EXPECT_GT(fullReports_, 0) << "a grid holding more live texts than fit reports it";
  fullReports_ = 0;

  // With the transient grid gone its texts can be reclaimed.
  TGrid next;
  next.Parse(Atoms(100000, 200));
  EXPECT_EQ(fullReports_, 0);
  EXPECT_EQ(live.ToText(), liveText) << "texts of a live grid keep their index";
  EXPECT_EQ(next.ToText(), Atoms(100000, 200));
  EXPECT_LE(TheTextTable().EntryCount(), TextTable::kMaxEntries);
}

TEST_F(FullTextTable, ReusedIndicesNeverLeakAnotherCellsText) {
  std::vector<std::unique_ptr<TGrid>> grids;
  // Fill the table with texts held by live grids, one label per grid.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 30000; ++i) {
      auto g = std::make_unique<TGrid>();
      g->Parse(Atoms(round * 30000 + i, 1));
      if (i % 2 == 0) grids.push_back(std::move(g));  // keep every other one
    }
  }
  EXPECT_EQ(fullReports_, 0);
  for (std::size_t k = 0; k < grids.size(); ++k) {
    const int round = static_cast<int>(k / 15000), i = static_cast<int>(k % 15000) * 2;
    ASSERT_EQ(grids[k]->ToText(), Atoms(round * 30000 + i, 1));
  }
}

// Every text a term could not store is reported, once each, after the
// term is read, so that whoever hears it may use the table at once.
TEST_F(FullTextTable, EachRefusedTextIsReportedWhereTheTableCanBeUsed) {
  TGrid held;
  held.Parse(Atoms(0, 65535));
  ASSERT_EQ(fullReports_, 0);
  int heard = 0;
  bool inside = false;
  SetModelEventHook([&](ModelEvent e) {
    if (e != ModelEvent::kTextTableFull || inside) return;
    ++heard;
    inside = true;
    EXPECT_EQ(TheTextTable().Intern(":L1:"), 0u) << "a full table refuses, and does not wait for itself";
    inside = false;
  });
  const std::uint64_t refusedBefore = TheTextTable().RefusedCount();
  TGrid more;
  more.Parse(Atoms(70000, 3) + ":L0:" + Atoms(70000, 3));
  EXPECT_EQ(more.ToText(), "::::::" + std::string(":L0:") + "::::::") << "a refused text leaves the cell without one";
  EXPECT_EQ(heard, 6);
  EXPECT_EQ(TheTextTable().RefusedCount() - refusedBefore, 6u + 6u);
}

// A grid made by copying or moving holds its texts as firmly as one that
// read them: a reclaim keeps them after the original has gone.
TEST_F(FullTextTable, CopiedAndMovedGridsKeepTheirTexts) {
  std::optional<TGrid> copied, moved, assigned;
  {
    TGrid original;
    original.Parse(":copied:.[boxed]'noted'");
    copied.emplace(original);
    TGrid source;
    source.Parse(":moved:");
    moved.emplace(std::move(source));
    TGrid other;
    other.Parse(":assigned:");
    assigned.emplace();
    *assigned = other;
  }
  {
    TGrid transient;
    transient.Parse(Atoms(0, 70000));  // forces reclaims while it reads
  }
  TGrid next;
  next.Parse(Atoms(100000, 200));
  EXPECT_EQ(copied->ToText(), ":copied:.[boxed]'noted'");
  EXPECT_EQ(moved->ToText(), ":moved:");
  EXPECT_EQ(assigned->ToText(), ":assigned:");
}

// Grids made before the table was replaced forget it: dropping one later
// touches neither the old table nor the new one's list of live grids.
TEST_F(FullTextTable, GridsOutlivingTheTableAreDroppedSafely) {
  auto early = std::make_unique<TGrid>();
  early->Parse(":early:");
  FreeTextTable();
  CreateTextTable();
  TGrid live;
  live.Parse(":kept:");
  early.reset();
  {
    TGrid transient;
    transient.Parse(Atoms(0, 70000));  // forces reclaims, which walk the list
  }
  TGrid next;
  next.Parse(Atoms(100000, 200));
  EXPECT_EQ(live.ToText(), ":kept:");
  EXPECT_EQ(next.ToText(), Atoms(100000, 200));
}
