/*
 * Reads a term as a table of which left-wire values go with which right-wire values, so that two
 * terms can be compared by meaning rather than by shape. TTermMeaning::Of walks the grid from left
 * to right: each column's relation is assembled from those of its cells, and TRelation::Then
 * chains it to what came before. Tuples of wire values are numbers in base kValues with the top
 * wire most significant, and all the wiring arithmetic rests on that order. Relations for labels
 * and columns are cached per TTermMeaning, so terms with atoms or boxes are comparable only under
 * the same seed.
 */
#include "tests/data/term_meaning.h"

#include <bit>
#include <random>

#include "model/text_table.h"

// No wires give 1, the empty tuple. The result also serves as the place value when tuples are
// joined or split; an int32 holds it up to 19 wires.
std::int32_t TupleCount(std::int32_t wires) {
  std::int32_t count = 1;
  for (std::int32_t i = 0; i < wires; ++i) count *= kValues;
  return count;
}

std::string TupleText(std::int32_t tuple, std::int32_t wires) {
  std::string text(static_cast<std::size_t>(wires), '0');
  // Filled from the bottom wire up, since the remainder is the lowest digit: tuple 5 on 3 wires
  // yields 2, 1, 0 and reads 012.
  for (std::int32_t i = wires - 1; i >= 0; --i, tuple /= kValues)
    text[static_cast<std::size_t>(i)] = static_cast<char>('0' + tuple % kValues);
  return text.empty() ? "()" : text;
}

// Starts with no pairs. Rows are rounded up to whole 64-bit words, so 243 outputs take 4. Later
// initializers use earlier members, so the declaration order in the class matters.
TRelation::TRelation(std::int32_t inWires, std::int32_t outWires)
    : inWires_(inWires),
      outWires_(outWires),
      inputs_(TupleCount(inWires)),
      outputs_(TupleCount(outWires)),
      rowWords_((outputs_ + 63) / 64),
      bits_(static_cast<std::size_t>(inputs_ * rowWords_)) {}

TRelation TRelation::Identity(std::int32_t wires) {
  TRelation identity(wires, wires);
  for (std::int32_t v = 0; v < identity.Inputs(); ++v) identity.Add(v, v);
  return identity;
}

bool TRelation::Holds(std::int32_t input, std::int32_t output) const {
  return (Row(input)[output / 64] >> (output % 64)) & 1u;
}

void TRelation::Add(std::int32_t input, std::int32_t output) {
  Row(input)[output / 64] |= std::uint64_t{1} << (output % 64);
}

std::vector<std::int32_t> TRelation::Image(std::int32_t input) const {
  std::vector<std::int32_t> image;
  const std::uint64_t* row = Row(input);
  // Clearing the lowest set bit each round visits just the outputs that hold, in ascending order.
  for (std::int32_t w = 0; w < rowWords_; ++w)
    for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) image.push_back(w * 64 + std::countr_zero(bits));
  return image;
}

// An input reaches whatever any of its middle values reaches, so the rows of next for those values
// are ORed together. Next must have as many left wires as this has right wires, or middle values
// would pick wrong rows; Of checks that before calling.
TRelation TRelation::Then(const TRelation& next) const {
  TRelation composed(inWires_, next.outWires_);
  for (std::int32_t in = 0; in < inputs_; ++in) {
    std::uint64_t* into = composed.Row(in);
    const std::uint64_t* row = Row(in);
    for (std::int32_t w = 0; w < rowWords_; ++w)
      for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
        const std::uint64_t* nextRow = next.Row(w * 64 + std::countr_zero(bits));
        for (std::int32_t k = 0; k < next.rowWords_; ++k) into[k] |= nextRow[k];
      }
  }
  return composed;
}

// The receiver counts as the term before a rewrite and the argument as the one after, which fixes
// the wording of the result.
std::string TRelation::FirstDifference(const TRelation& other) const {
  if (inWires_ != other.inWires_ || outWires_ != other.outWires_)
    return "different arities " + std::to_string(inWires_) + "->" + std::to_string(outWires_) + " and " +
           std::to_string(other.inWires_) + "->" + std::to_string(other.outWires_);
  if (bits_ == other.bits_) return {};
  for (std::int32_t in = 0; in < Inputs(); ++in)
    for (std::int32_t out = 0; out < outputs_; ++out)
      if (Holds(in, out) != other.Holds(in, out))
        return TupleText(in, inWires_) + " -> " + TupleText(out, outWires_) + (Holds(in, out) ? " only before" : " only after");
  return {};
}

namespace {

// Stable across runs and platforms, unlike std::hash.
std::uint32_t TextHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  // The cast gives bytes above 127 the same hash whether char is signed or not.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The digits of a tuple of `wires` values from wire `from` on, `count` of them.
std::int32_t Digits(std::int32_t tuple, std::int32_t wires, std::int32_t from, std::int32_t count) {
  // The division drops the wires below the run and the remainder those above it: for 14 (112) on 3
  // wires, from 1 and count 2 give 14 / 1 % 9 = 5 (12). A count of 0 gives 0.
  return tuple / TupleCount(wires - from - count) % TupleCount(count);
}

TRelation Cross(std::int32_t upper, std::int32_t lower) {
  TRelation cross(upper + lower, upper + lower);
  for (std::int32_t v = 0; v < cross.Inputs(); ++v) {
    // With upper 1 and lower 2, v = 14 (112) splits into top 1 and bottom 5, and becomes 5 * 3 + 1
    // = 16 (121).
    const std::int32_t top = v / TupleCount(lower), bottom = v % TupleCount(lower);
    cross.Add(v, bottom * TupleCount(upper) + top);
  }
  return cross;
}

TRelation Fork(std::int32_t wires) {
  TRelation fork(wires, 2 * wires);
  for (std::int32_t v = 0; v < fork.Inputs(); ++v) fork.Add(v, v * TupleCount(wires) + v);
  return fork;
}

TRelation Join(std::int32_t wires) {
  TRelation join(2 * wires, wires);
  // Inputs whose two halves differ get no output: for one wire, 8 (22) gives 2 but 7 (21) gives
  // nothing.
  for (std::int32_t v = 0; v < join.Outputs(); ++v) join.Add(v * TupleCount(wires) + v, v);
  return join;
}

TRelation Everything(std::int32_t in, std::int32_t out) {
  TRelation all(in, out);
  for (std::int32_t v = 0; v < all.Inputs(); ++v)
    for (std::int32_t w = 0; w < all.Outputs(); ++w) all.Add(v, w);
  return all;
}

}  // namespace

const TRelation& TTermMeaning::Uninterpreted(CellWord cell) {
  const std::int32_t in = LeftArity(cell), out = RightArity(cell);
  const std::string key = std::to_string(CellKind(cell)) + ":" + CellLabel(cell) + ":" + std::to_string(in) + ":" +
                          std::to_string(CellCount1(cell)) + ":" + std::to_string(out);
  const auto found = labels_.find(key);
  if (found != labels_.end()) return found->second;
  // Mostly a function, sometimes with a second value or none, so that
  // wrongly connected wires show in the composed relation.
  std::mt19937 random(seed_ ^ TextHash(key));
  TRelation relation(in, out);
  for (std::int32_t v = 0; v < relation.Inputs(); ++v) {
    const std::uint32_t draw = random() % 10;
    if (draw == 0) continue;
    relation.Add(v, static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(relation.Outputs())));
    if (draw == 1) relation.Add(v, static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(relation.Outputs())));
  }
  // References into a std::map survive later insertions, so the caller may keep this one while
  // other labels are added.
  return labels_.emplace(key, std::move(relation)).first->second;
}

std::optional<TRelation> TTermMeaning::OfCell(CellWord cell) {
  const std::int32_t n = static_cast<std::int32_t>(CellCount1(cell));
  switch (CellKind(cell)) {
    case ckWire: return TRelation::Identity(n);
    case ckCross: return Cross(n, static_cast<std::int32_t>(CellCount2(cell)));
    case ckFork: return Fork(n);
    case ckJoin: return Join(n);
    case ckNu: return Everything(0, n);
    case ckOmega: return Everything(n, 0);
    case ckAtom:
    case ckBox: return Uninterpreted(cell);
    default: return std::nullopt;
  }
}

const TRelation* TTermMeaning::OfColumn(TColumnView column) {
  std::vector<CellWord> cells;
  for (std::int32_t i = 0; i < column.Count(); ++i) cells.push_back(column.Get(i));
  // Unreadable columns are cached too, as an empty optional, so they are not tried again.
  auto found = columns_.find(cells);
  if (found == columns_.end()) found = columns_.emplace(std::move(cells), ReadColumn(column)).first;
  return found->second ? &*found->second : nullptr;
}

// The cells side by side: each takes its own wires of the column's left
// side and gives its own wires of the right side.
std::optional<TRelation> TTermMeaning::ReadColumn(TColumnView column) {
  std::int32_t in = 0, out = 0;
  std::vector<TRelation> cells;
  for (std::int32_t i = 0; i < column.Count(); ++i) {
    // Checked before OfCell, because building the table for a very wide cell would already be too
    // costly.
    if (LeftArity(column.Get(i)) > kMaxMeaningWires || RightArity(column.Get(i)) > kMaxMeaningWires)
      return std::nullopt;
    auto cell = OfCell(column.Get(i));
    if (!cell) return std::nullopt;
    in += cell->InWires();
    out += cell->OutWires();
    cells.push_back(std::move(*cell));
  }
  if (in > kMaxMeaningWires || out > kMaxMeaningWires) return std::nullopt;
  // What each cell gives for each of its inputs, read once.
  std::vector<std::vector<std::vector<std::int32_t>>> cellImages;
  for (const TRelation& cell : cells) {
    auto& images = cellImages.emplace_back();
    for (std::int32_t part = 0; part < cell.Inputs(); ++part) images.push_back(cell.Image(part));
  }
  TRelation relation(in, out);
  std::vector<std::int32_t> images, longer;
  for (std::int32_t v = 0; v < relation.Inputs(); ++v) {
    // Starts from the empty tuple and appends each cell's outputs below those so far. For a wire
    // above a fork, v = 5 (12) gives 1, then 1 * 9 + 8 = 17 (122). A cell without an output for
    // its part empties the list, so v relates to nothing.
    images.assign(1, 0);
    std::int32_t from = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::int32_t part = Digits(v, in, from, cells[c].InWires());
      from += cells[c].InWires();
      longer.clear();
      for (const std::int32_t image : images)
        for (const std::int32_t w : cellImages[c][static_cast<std::size_t>(part)])
          longer.push_back(image * cells[c].Outputs() + w);
      images.swap(longer);
    }
    for (const std::int32_t image : images) relation.Add(v, image);
  }
  return relation;
}

std::optional<TRelation> TTermMeaning::Of(const TGrid& grid) {
  std::optional<TRelation> meaning;
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    const TRelation* column = OfColumn(grid.Column(c));
    if (!column) return std::nullopt;
    if (!meaning) {
      meaning = *column;
    } else {
      if (column->InWires() != meaning->OutWires()) return std::nullopt;
      meaning = meaning->Then(*column);
    }
  }
  // A grid without columns means the identity on no wires, which is distinct from none, the answer
  // for an unreadable term.
  return meaning ? meaning : TRelation::Identity(0);
}
