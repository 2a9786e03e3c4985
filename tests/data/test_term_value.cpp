#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"

namespace {

TGrid Term(const std::string& text) {
  TGrid term;
  term.Parse(text);
  return term;
}

}  // namespace

TEST(TermValue, TermsReadFromTheSameTextAreEqualAndHashEqual) {
  for (const char* text : {"", "-", "-.-", "<.x12.>", "[f]'a'.:g:.-23", "K.L12.)"}) {
    const TGrid a = Term(text), b = Term(text);
    EXPECT_EQ(a, b) << text;
    EXPECT_EQ(TermHash(a), TermHash(b)) << text;
    EXPECT_EQ(std::hash<TGrid>{}(a), TermHash(a)) << text;
  }
}

TEST(TermValue, TermsThatDifferInColumnsOrCellsAreNotEqual) {
  const std::pair<const char*, const char*> cases[] = {
      {"-.-", "--"},      // the same cells, split into columns otherwise
      {"-", "x"},         // another kind of cell
      {"[f]", "[g]"},     // another label
      {"", "-"},          // no columns against one
      {"-", "--"},        // one cell more in the column
      {"<.>", "<.>.-"},   // one column more
  };
  for (const auto& [left, right] : cases) {
    const TGrid a = Term(left), b = Term(right);
    EXPECT_NE(a, b) << left << " against " << right;
    EXPECT_NE(TermHash(a), TermHash(b)) << left << " against " << right;
  }
}

TEST(TermValue, CopiesAndMovesAreValues) {
  const TGrid original = Term("-<.[f].>-");
  TGrid copy = original;
  EXPECT_EQ(copy, original);
  copy.PushCell(0, MakeCell(ckWire, 1, 1));
  EXPECT_NE(copy, original) << "a copy changes apart from what it was copied from";
  TGrid assigned;
  assigned = original;
  EXPECT_EQ(assigned, original);
  TGrid moved = std::move(assigned);
  EXPECT_EQ(moved, original);
  EXPECT_EQ(assigned, TGrid()) << "a term moved from is empty";

  std::unordered_set<TGrid> seen{Term("-.-"), Term("-.-"), Term("--"), original, moved};
  EXPECT_EQ(seen.size(), 3u);
}

TEST(TermValue, ALayoutKeepsTheTermItWasMadeFrom) {
  TRecordingCanvas screen, printer;
  printer.sizeToPixels = [](std::int32_t points) { return 5 * points; };
  TGrid term = Term(":a:.-");
  std::optional<TTermLayout> kept;
  KeptLayout(kept, term, screen);
  term.Parse("-");
  EXPECT_EQ(kept->Term().ToText(), ":a:.-") << "changing the term leaves the layout's own";
  EXPECT_FALSE(kept->IsOf(term, screen));
  // Laid out again from its own term on another canvas: the old layout,
  // and the term in it, go only once the new one is made.
  KeptLayout(kept, kept->Term(), printer);
  EXPECT_TRUE(kept->IsOf(Term(":a:.-"), printer));
  EXPECT_EQ(kept->RowCount(), 3);
}
