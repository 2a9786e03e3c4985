#pragma once

// A term without bang boxes and brackets read as a relation between the
// values on its left wires and the values on its right wires, each wire
// carrying one of kValues values. Wires pass their value; a cross (p, q)
// passes its upper p wires to the bottom and its lower q wires to the top;
// a fork of c wires copies its bundle twice, one copy above the other; a
// join of c wires relates two equal bundles to that bundle; nu offers any
// values and omega takes any. Atoms and boxes mean a fixed random relation
// per label and counts, drawn from a seed. Columns compose one after the
// other. An equation of the calculus keeps this relation.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/grid.h"

inline constexpr std::int32_t kValues = 3;
// Edges wider than this are not read: a relation is a table of
// kValues^in by kValues^out bits.
inline constexpr std::int32_t kMaxMeaningWires = 5;

// Values of a run of wires are numbered with the top wire as the most
// significant digit.
class TRelation {
 public:
  TRelation(std::int32_t inWires, std::int32_t outWires);
  static TRelation Identity(std::int32_t wires);

  std::int32_t InWires() const { return inWires_; }
  std::int32_t OutWires() const { return outWires_; }
  std::int32_t Inputs() const { return inputs_; }
  std::int32_t Outputs() const { return outputs_; }
  bool Holds(std::int32_t input, std::int32_t output) const;
  void Add(std::int32_t input, std::int32_t output);
  std::vector<std::int32_t> Image(std::int32_t input) const;

  // This relation followed by the next one.
  TRelation Then(const TRelation& next) const;
  bool operator==(const TRelation& other) const = default;

  // A pair in one relation and not the other, as "values -> values", or ""
  // when they are equal.
  std::string FirstDifference(const TRelation& other) const;

 private:
  const std::uint64_t* Row(std::int32_t input) const { return &bits_[static_cast<std::size_t>(input * rowWords_)]; }
  std::uint64_t* Row(std::int32_t input) { return &bits_[static_cast<std::size_t>(input * rowWords_)]; }

  std::int32_t inWires_, outWires_, inputs_, outputs_, rowWords_;
  std::vector<std::uint64_t> bits_;  // one row of bits per input, one bit per output
};

std::int32_t TupleCount(std::int32_t wires);
std::string TupleText(std::int32_t tuple, std::int32_t wires);

class TTermMeaning {
 public:
  explicit TTermMeaning(std::uint32_t seed) : seed_(seed) {}

  // None when the term holds a cell this reading leaves out (bang boxes,
  // brackets), its columns do not meet, or an edge is too wide.
  std::optional<TRelation> Of(const TGrid& grid);

 private:
  const TRelation* OfColumn(TColumnView column);
  std::optional<TRelation> ReadColumn(TColumnView column);
  std::optional<TRelation> OfCell(CellWord cell);
  const TRelation& Uninterpreted(CellWord cell);

  std::uint32_t seed_;
  std::map<std::string, TRelation> labels_;
  // Terms and their rewrites share most columns.
  std::map<std::vector<CellWord>, std::optional<TRelation>> columns_;
};
