/*
 * Makes test input from the caller's random generator: whole terms, terms around a chosen block,
 * blocks above a box, staircases of crosses and filled-in shapes; it also lists the regions of a
 * grid. Columns are built left to right, the right wires of one being the left wires of the next:
 * TColumnMaker covers them with cells and MakeColumns chains the columns. The draws advance one
 * shared generator, so the order of calls decides the result, and another standard library may
 * give other terms for the same seed.
 */
#include "tests/data/random_terms.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/text_table.h"

namespace {

// What a wire between two columns belongs to. A marker runs directly above the wires of an open
// box, and the K and L lines run above and below the inside of an open bracket, so that a later
// column can close them.
enum class TLine { kPlain, kMarker, kBracketK, kBracketL };

struct TWire {
  TLine line = TLine::kPlain;
  std::int32_t size = 0;  // of the box whose marker this is
};

class TColumnMaker {
 public:
  TColumnMaker(std::mt19937& random, const TTermLimits& limits, bool lastColumn)
      : random_(random), limits_(limits), lastColumn_(lastColumn) {}

  // The cells of one column over the wires `in`; `out` gets its right side.
  void Make(const std::vector<TWire>& in, TVec& cells, std::vector<TWire>& out) {
    // Runs once past the last wire, so that a source may also stand at the bottom. Consume takes
    // at least one wire, which ends the loop.
    for (std::size_t i = 0; i <= in.size();) {
      if (Chance(8)) InsertSource(in, i, cells, out);
      if (i == in.size()) break;
      i += Consume(in, i, cells, out);
    }
  }

 private:
  std::int32_t Below(std::int32_t n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_); }
  bool Chance(std::int32_t percent) { return Below(100) < percent; }

  // Room for `more` wires on the right side, counting the left side still to come.
  bool Room(const std::vector<TWire>& out, std::size_t rest, std::int32_t more) const {
    // Counts one right wire for each left wire still to come: with a limit of 6, three wires out
    // and two to come, one more fits and two do not.
    return static_cast<std::int32_t>(out.size() + rest) + more <= limits_.maxWires;
  }

  std::string Word() {
    std::string word(1 + Below(3), 'a');
    for (char& c : word) c = static_cast<char>('a' + Below(6));
    return word;
  }

  CellWord Annotated(CellWord cell) { return Chance(12) ? SetCellAnnotation(cell, Word()) : cell; }

  void Emit(TVec& cells, CellWord cell) { cells.Push(Annotated(cell)); }

  static void Plain(std::vector<TWire>& out, std::int32_t n) { out.insert(out.end(), n, TWire{}); }

  // Cells without wires on their left: a bang opening a box, a nu, an atom
  // or a K bracket that starts from nothing.
  void InsertSource(const std::vector<TWire>& in, std::size_t at, TVec& cells, std::vector<TWire>& out) {
    const std::size_t rest = in.size() - at;
    switch (Below(4)) {
      case 0: {
        const std::int32_t size = 1 + Below(2);
        // A bang needs a later column to close its box, and room for the marker besides the box's
        // wires.
        if (!limits_.bangsAndBrackets || lastColumn_ || !Room(out, rest, size + 1)) return;
        Emit(cells, MakeCell(ckBang, size));
        out.push_back({TLine::kMarker, size});
        Plain(out, size);
        return;
      }
      case 1: {
        const std::int32_t n = 1 + Below(2);
        if (!Room(out, rest, n)) return;
        Emit(cells, MakeCell(ckNu, n));
        Plain(out, n);
        return;
      }
      case 2: {
        const std::int32_t n = Below(2);
        if (!Room(out, rest, n)) return;
        Emit(cells, SetCellLabel(MakeCell(ckAtom, 0, n), Word()));
        Plain(out, n);
        return;
      }
      default: return;
    }
  }

  // Gives 0 when `at` is past the last wire or on a marker or bracket line, so a bundle never
  // reaches across one.
  std::int32_t PlainRun(const std::vector<TWire>& in, std::size_t at) const {
    std::int32_t run = 0;
    while (at + run < in.size() && in[at + run].line == TLine::kPlain) ++run;
    return run;
  }

  // Consumes the wires from `at` on with one cell; returns how many.
  std::int32_t Consume(const std::vector<TWire>& in, std::size_t at, TVec& cells, std::vector<TWire>& out) {
    const TWire wire = in[at];
    switch (wire.line) {
      case TLine::kMarker: {
        // The wires under the marker may have become fewer or been parted by another box since the
        // bang, so it closes only over enough plain ones; otherwise a blank carries the marker on.
        const bool boxWiresPlain = PlainRun(in, at + 1) >= wire.size;
        if (boxWiresPlain && (lastColumn_ || Chance(35))) {
          Emit(cells, MakeCell(ckClose, wire.size));
          return wire.size + 1;
        }
        Emit(cells, MakeCell(ckBlank, wire.size, 0));
        out.push_back(wire);
        return 1;
      }
      case TLine::kBracketK: {
        // Closing takes the K line, the plain wires and the L line in one cell. Of six wires, with
        // the K line at 1 and two inside, 6 - 1 - 2 - 2 = 1 is still to come.
        const std::int32_t inside = PlainRun(in, at + 1);
        const bool closes = at + 1 + inside < in.size() && in[at + 1 + inside].line == TLine::kBracketL;
        if (closes && inside <= 9 && (lastColumn_ || Chance(40))) {
          const std::int32_t n = Below(3);
          if (Room(out, in.size() - at - inside - 2, n)) {
            Emit(cells, MakeCell(ckBigL, n, inside));
            Plain(out, n);
            return inside + 2;
          }
        }
        Emit(cells, MakeCell(ckSmallK));
        out.push_back(wire);
        return 1;
      }
      case TLine::kBracketL:
        Emit(cells, MakeCell(ckSmallL));
        out.push_back(wire);
        return 1;
      case TLine::kPlain: break;
    }
    return ConsumePlain(in, at, PlainRun(in, at), cells, out);
  }

  std::int32_t ConsumePlain(const std::vector<TWire>& in, std::size_t at, std::int32_t run, TVec& cells,
                            std::vector<TWire>& out) {
    // A draw that does not fit is drawn again; after eight, the single wire below the loop fits in
    // any case, since it adds no wires.
    for (std::int32_t attempt = 0; attempt < 8; ++attempt) {
      const std::int32_t n = 1 + Below(std::min(run, limits_.maxBundle));
      const std::size_t rest = in.size() - at - n;
      switch (Below(10)) {
        case 0:
          if (n >= 2) {
            const std::int32_t p = 1 + Below(n - 1);
            Emit(cells, MakeCell(ckCross, p, n - p));
            Plain(out, n);
            return n;
          }
          break;
        case 1:
          if (Room(out, rest, 2 * n)) {
            Emit(cells, MakeCell(ckFork, n, 1));
            Plain(out, 2 * n);
            return n;
          }
          break;
        case 2:
          if (n % 2 == 0) {
            Emit(cells, MakeCell(ckJoin, n / 2, 1));
            Plain(out, n / 2);
            return n;
          }
          break;
        case 3:
          if (Chance(50)) {
            Emit(cells, MakeCell(ckOmega, n));
            return n;
          }
          break;
        case 4: {
          // The left side is c1 + (n - c1) = n wires and the right side c1 + c3: n = 3, c1 = 1, c3
          // = 2 gives three on each side.
          const std::int32_t c1 = Below(n + 1), c3 = Below(3);
          if (Room(out, rest, c1 + c3)) {
            Emit(cells, SetCellLabel(MakeCell(ckBox, c1, n - c1, c3), Word()));
            Plain(out, c1 + c3);
            return n;
          }
          break;
        }
        case 5: {
          const std::int32_t right = Below(3);
          if (Room(out, rest, right)) {
            Emit(cells, SetCellLabel(MakeCell(ckAtom, n, right), Word()));
            Plain(out, right);
            return n;
          }
          break;
        }
        case 6: {
          const std::int32_t inside = Below(3);
          if (limits_.bangsAndBrackets && !lastColumn_ && Room(out, rest, inside + 2)) {
            Emit(cells, MakeCell(ckBigK, n, inside));
            out.push_back({TLine::kBracketK, 0});
            Plain(out, inside);
            out.push_back({TLine::kBracketL, 0});
            return n;
          }
          break;
        }
        default:
          Emit(cells, MakeCell(ckWire, n, 1));
          Plain(out, n);
          return n;
      }
    }
    Emit(cells, MakeCell(ckWire, 1, 1));
    Plain(out, 1);
    return 1;
  }

  std::mt19937& random_;
  const TTermLimits& limits_;
  bool lastColumn_;
};

}  // namespace

namespace {

// Up to `columns` columns over `wires` plain wires; fewer when the wires run
// out (an empty column would not survive writing and reading at the end of
// a term's text).
void MakeColumns(TGrid& made, std::mt19937& random, const TTermLimits& limits, std::int32_t wires,
                 std::int32_t columns) {
  std::vector<TWire> in(static_cast<std::size_t>(wires));
  for (std::int32_t c = 0; c < columns && !in.empty(); ++c) {
    std::vector<TWire> next;
    TVec cells;
    TColumnMaker(random, limits, c == columns - 1).Make(in, cells, next);
    made.AppendColumn(cells.Values());
    in = std::move(next);
  }
}

// Blocks in the term notation, columns parted by dots. RuleSiteCount follows the table's length,
// so an added entry needs no other change.
constexpr const char* kRuleSites[] = {
    "x-.-x",        "-x.x-",          "x--.-x-.--x",     "-x.x-.-x",       "x-.-x.x-",     "x.x",
    "x13.x31",      "--.--",          "x-.x-",           "-x.-x",          "x22.[f][g].x22", "[f][g][h]",
    "<.-<",         "<2.-2<2",        "<.<-",            "->.>",           ">-.>",         "<-.->",
    "-<.>-",        ">.<",            ">2.<2",           "<.w-",           "<.-w",         "-n.>",
    "n-.>",         "<.x",            "x.>",             "<.--",           "--.>",         ">2",
    "<2",           "<<.-x-",         "-x-.>>",          "!._-.)",         "!2._2--.)2",   "!-._x.)-",
    "!2-2._2x22.)2-2", "-!.-_-.-)",   "!-._x._--._x.)-", "!-._!--._)--.)-", "!-._!--.__x-.__x-._)--.)-",
    "<.>",          "<2.>2",          "n.w",             "n2.w2",          "!-._>._<.)-",  "-.-",
};

// Adds the cells of `part` under those already in each column of `into`, so calls must go from top
// to bottom and the columns must exist beforehand.
void Stack(TGrid& into, const TGrid& part) {
  for (std::int32_t c = 0; c < into.ColumnCount(); ++c)
    for (std::int32_t i = 0; i < part.Column(c).Count(); ++i) into.PushCell(c, part.Column(c).Get(i));
}

}  // namespace

void MakeRandomTerm(TGrid& grid, std::mt19937& random, const TTermLimits& limits) {
  TGrid made;
  MakeColumns(made, random, limits, 1 + static_cast<std::int32_t>(random() % limits.maxStartWires),
              1 + static_cast<std::int32_t>(random() % limits.maxColumns));
  // Through the notation, so that the cells are the ones its text gives.
  grid.Parse(made.ToText());
}

std::int32_t RuleSiteCount() { return static_cast<std::int32_t>(std::size(kRuleSites)); }

// The index wraps at the end of the table, so a counter can run on; it must not be negative.
void MakeRandomRuleSite(TGrid& grid, std::mt19937& random, std::int32_t index, const TTermLimits& limits) {
  MakeRandomTermAround(grid, random, kRuleSites[static_cast<std::size_t>(index % RuleSiteCount())], limits);
}

void MakeRandomTermAround(TGrid& grid, std::mt19937& random, std::string_view block, const TTermLimits& limits) {
  TGrid site;
  site.Parse(block);
  const TTermLimits around{limits.maxColumns, 3, limits.bangsAndBrackets};
  TGrid above, below;
  // The parts above and below are drawn apart, each left out about one time in three, and start
  // from one or two wires.
  for (TGrid* part : {&above, &below})
    if (random() % 3 != 0)
      MakeColumns(*part, random, around, 1 + static_cast<std::int32_t>(random() % 2), site.ColumnCount());
  TGrid made;
  for (std::int32_t c = 0; c < site.ColumnCount(); ++c) made.AppendColumn();
  for (const TGrid* part : {&above, &site, &below}) Stack(made, *part);
  grid.Parse(made.ToText());
}

namespace {

bool AllPlain(const std::vector<TWire>& wires) {
  return std::all_of(wires.begin(), wires.end(), [](const TWire& w) { return w.line == TLine::kPlain; });
}

void PushSingleWires(TVec& cells, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) cells.Push(MakeCell(ckWire, 1));
}

// One draw of a block above a box into `made`; false when S or T do not end
// in plain wires, as the close column needs, or S runs out of wires.
bool DrawBlockAboveBox(std::mt19937& random, const TTermLimits& limits, TGrid& made, bool& sourceAboveMarker) {
  auto below = [&](std::int32_t n) { return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(n)); };
  // `between` is at most maxColumns - 2, which leaves place for the bang and close columns.
  // maxColumns must be at least 2, since the remainder is taken by maxColumns - 1.
  const std::int32_t size = 1 + below(2), between = below(limits.maxColumns - 1);
  std::vector<TWire> s(static_cast<std::size_t>(1 + below(2)));
  std::vector<TWire> t(static_cast<std::size_t>(size + below(2)));  // the box's wires, then those below the bang
  TVec first;
  // The bang itself makes the first `size` wires of T, so only T's surplus gets wire cells: size 2
  // and three wires in T give one.
  PushSingleWires(first, s.size());
  first.Push(MakeCell(ckBang, static_cast<std::uint32_t>(size)));
  PushSingleWires(first, t.size() - static_cast<std::size_t>(size));
  made.AppendColumn(first.Values());
  for (std::int32_t c = 0; c < between; ++c) {
    TVec cells;
    std::vector<TWire> sOut, tOut;
    // S and T go through separate makers and the marker is in neither, so no cell joins the two or
    // closes the box before the last column.
    TColumnMaker(random, limits, false).Make(s, cells, sOut);
    // A region's upper edge passes over a cell with no left wires at the
    // top of a column, which would leave it out of the block.
    if (sOut.empty() || LeftArity(cells.Get(0)) == 0) return false;
    // Only S's cells are in the column so far, so the last one is the cell directly above the
    // marker.
    if (LeftArity(cells.Get(cells.Count() - 1)) == 0) sourceAboveMarker = true;
    cells.Push(MakeCell(ckBlank, static_cast<std::uint32_t>(size)));
    TColumnMaker(random, limits, false).Make(t, cells, tOut);
    made.AppendColumn(cells.Values());
    s = std::move(sOut);
    t = std::move(tOut);
  }
  if (!AllPlain(s) || !AllPlain(t) || t.size() < static_cast<std::size_t>(size)) return false;
  TVec last;
  PushSingleWires(last, s.size());
  last.Push(MakeCell(ckClose, static_cast<std::uint32_t>(size)));
  PushSingleWires(last, t.size() - static_cast<std::size_t>(size));
  made.AppendColumn(last.Values());
  return true;
}

}  // namespace

TBlockAboveBox RandomBlockAboveBox(std::mt19937& random, const TTermLimits& limits) {
  // Each try gets a new grid and block, so that a failed draw leaves no columns and no flag
  // behind.
  for (;;) {
    TGrid made;
    TBlockAboveBox block;
    if (!DrawBlockAboveBox(random, limits, made, block.sourceAboveMarker)) continue;
    TGrid read;
    read.Parse(made.ToText());
    block.text = read.ToText();
    return block;
  }
}

namespace {

// `wires` wires as `cells` bundles of at least one wire each, at random;
// no bundles for no wires.
std::vector<std::int32_t> Bundles(std::mt19937& random, std::int32_t wires, std::int32_t cells) {
  // Cuts the wires at random places: for 5 wires and 3 cells the places are 1 to 4, and keeping 4
  // and 1 gives bundles of 1, 3 and 1. More cells than wires would give fewer bundles, as the
  // padding zeros are dropped.
  std::vector<std::int32_t> bounds;  // where one bundle ends and the next begins
  for (std::int32_t w = 1; w < wires; ++w) bounds.push_back(w);
  std::shuffle(bounds.begin(), bounds.end(), random);
  bounds.resize(static_cast<std::size_t>(std::max(cells - 1, 0)));
  std::sort(bounds.begin(), bounds.end());
  bounds.push_back(wires);
  std::vector<std::int32_t> bundles;
  std::int32_t from = 0;
  for (std::int32_t to : bounds) {
    if (to > from) bundles.push_back(to - from);
    from = to;
  }
  return bundles;
}

// Whether `wires` wires can be `cells` cells of at least one wire.
bool Splits(std::int32_t wires, std::int32_t cells) { return cells <= wires && (cells > 0) == (wires > 0); }

void AddWires(std::string& text, const std::vector<std::int32_t>& bundles) {
  for (std::int32_t w : bundles) text += "-" + std::to_string(w);
}

}  // namespace

// Writes n columns in which a cross moves down or up by one wire at a time. With n = 3, down,
// moved = 2 and two wires beside it, the text is x21-1-1.-1x21-1.-1-1x21.
std::string RandomStaircase(std::mt19937& random, std::int32_t minColumns, std::int32_t maxColumns,
                            std::int32_t maxCount) {
  const std::int32_t n = minColumns + static_cast<std::int32_t>(random() % (maxColumns - minColumns + 1));
  const std::int32_t moved = 1 + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(maxCount));
  const bool down = random() % 2 == 0;
  const std::int32_t beside = n - 1 + static_cast<std::int32_t>(random() % 2);
  std::string text;
  for (std::int32_t e = 0; e < n; ++e) {
    const std::int32_t above = down ? e : beside - e, below = beside - above;
    // Keeps the counts above the cross that bring the column to n cells, the cross included. None
    // may fit: with n = 2 and two wires beside, the column with one on each side has three cells.
    std::vector<std::int32_t> cellsAbove;
    for (std::int32_t j = 0; j < n; ++j)
      if (Splits(above, j) && Splits(below, n - 1 - j)) cellsAbove.push_back(j);
    // Where the bundles cannot make n cells, single wires make a near miss.
    const std::int32_t j = cellsAbove.empty() ? above : cellsAbove[random() % cellsAbove.size()];
    if (e > 0) text += ".";
    AddWires(text, Bundles(random, above, j));
    text += "x" + std::to_string(down ? moved : 1) + std::to_string(down ? 1 : moved);
    AddWires(text, Bundles(random, below, cellsAbove.empty() ? below : n - 1 - j));
  }
  return text;
}

// A letter from A to J stands for one width through the whole shape: xAB.xBA may become x13.x31.
// maxWidth must be 1 to 9 to give a single digit.
std::string FillWidths(std::string_view shape, std::mt19937& random, std::int32_t maxWidth) {
  std::map<char, char> widths;
  std::string text;
  for (const char c : shape) {
    if (c < 'A' || c > 'J') {
      text += c;
      continue;
    }
    if (!widths.count(c)) widths[c] = static_cast<char>('1' + random() % static_cast<std::uint32_t>(maxWidth));
    text += widths[c];
  }
  return text;
}

// Takes each ordered pair of different edges with each non-empty run of cells in the column next
// to edge a on the side of edge f. A single column of two cells gives 2 x 3 = 6 regions; a grid
// without columns gives none.
std::vector<TRegion> AllRegions(const TGrid& grid) {
  std::vector<TRegion> regions;
  for (std::int32_t a = 0; a <= grid.ColumnCount(); ++a)
    for (std::int32_t f = 0; f <= grid.ColumnCount(); ++f) {
      if (a == f) continue;
      const TColumnView anchor = grid.Column(a < f ? a : a - 1);
      for (std::int32_t first = 0; first < anchor.Count(); ++first)
        for (std::int32_t end = first + 1; end <= anchor.Count(); ++end) regions.push_back({a, f, first, end});
    }
  return regions;
}

