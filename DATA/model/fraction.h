#pragma once

#include <cstdint>

#include "model/cell_word.h"

// An exact fraction of a layout unit. Every operation returns it
// normalised: numerator and denominator within 13 bits where that can be
// had by halving, and small common factors (2, 3, 5) divided out.
struct TFraction {
  std::int32_t num = 0;
  std::int32_t den = 1;

  static TFraction FromInt(std::int32_t n) { return {n, 1}; }
  static TFraction Zero() { return {0, 1}; }
  double Value() const { return static_cast<double>(num) / den; }
  bool operator==(const TFraction&) const = default;
};

TFraction Normalise(std::int64_t num, std::int64_t den);
inline TFraction Normalise(TFraction f) { return Normalise(f.num, f.den); }

TFraction Add(TFraction a, TFraction b);
TFraction Sub(TFraction a, TFraction b);
TFraction Mul(TFraction a, TFraction b);
TFraction Div(TFraction a, TFraction b);
TFraction DivInt(TFraction a, std::int32_t n);
TFraction Neg(TFraction a);

inline bool LessThan(TFraction a, std::int32_t n) { return a.Value() < n; }
inline bool GreaterThan(TFraction a, std::int32_t n) { return a.Value() > n; }
inline bool LessThan(TFraction a, TFraction b) { return a.Value() < b.Value(); }

// Fractions stored in words of kind 0 (see FractionNumerator).
CellWord PackFraction(std::int32_t num, std::int32_t den);
inline CellWord PackFraction(TFraction f) { return PackFraction(f.num, f.den); }
TFraction UnpackFraction(CellWord word);
// num * scale / den truncated toward zero; 0 for a zero denominator.
std::int32_t FractionScaled(CellWord word, std::int32_t scale);
