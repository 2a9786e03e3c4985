/*
 * Calculates with layout fractions in 64 bits and brings the results back to small fields through
 * Normalise, while PackFraction fits a fraction into a cell word by similar steps of its own. A
 * zero denominator never raises an error: it turns into the fraction zero, so dividing by zero
 * also gives zero.
 */
#include "model/fraction.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::int64_t kMaxField = 8191;

// Divides out f from both while both are positive multiples of it.
void DivideOut(std::int64_t& num, std::int64_t& den, std::int64_t f) {
  // The test for positive values also ends the loop for 0/0, which would otherwise divide evenly
  // for ever.
  while (num > 0 && den > 0 && num % f == 0 && den % f == 0) {
    num /= f;
    den /= f;
  }
}

bool FitsInt32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

TFraction Normalise(std::int64_t num, std::int64_t den) {
  if (den == 0) return TFraction::Zero();
  // Gives zero a single form, 0/1, since equality compares the fields.
  if (num == 0) den = 1;
  // Only the positive side is bounded; a negative numerator stays as it is.
  while (den > kMaxField || num > kMaxField) {
    num /= 2;
    den /= 2;
  }
  // Negative values are not bounded above; keep them representable.
  while (!FitsInt32(num) || !FitsInt32(den)) {
    num /= 2;
    den /= 2;
  }
  // Halving can use up the denominator: 10000/1 becomes 5000/0 and so ends as zero.
  if (den == 0) return TFraction::Zero();
  DivideOut(num, den, 2);
  DivideOut(num, den, 3);
  DivideOut(num, den, 5);
  return {static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
}

namespace {

TFraction AddSigned(TFraction a, TFraction b, int sign) {
  // Also keeps the remainders below from dividing by zero.
  if (a.den == 0 || b.den == 0) return TFraction::Zero();
  std::int64_t e;
  // If one denominator divides the other, the larger serves both: 1/2 + 1/4 is taken over 4 as 2 +
  // 1, giving 3/4. Otherwise the product does: 1/6 + 1/4 over 24 is 4 + 6, and 10/24 reduces to
  // 5/12.
  if (b.den % a.den == 0)
    e = b.den;
  else if (a.den % b.den == 0)
    e = a.den;
  else
    e = static_cast<std::int64_t>(a.den) * b.den;
  // Both divisions are exact because e is a multiple of each denominator.
  const std::int64_t num = std::int64_t{a.num} * e / a.den + sign * (std::int64_t{b.num} * e / b.den);
  return Normalise(num, e);
}

}  // namespace

TFraction Add(TFraction a, TFraction b) { return AddSigned(a, b, 1); }
TFraction Sub(TFraction a, TFraction b) { return AddSigned(a, b, -1); }

TFraction Mul(TFraction a, TFraction b) {
  return Normalise(std::int64_t{a.num} * b.num, std::int64_t{a.den} * b.den);
}

TFraction Div(TFraction a, TFraction b) {
  return Normalise(std::int64_t{a.num} * b.den, std::int64_t{a.den} * b.num);
}

TFraction DivInt(TFraction a, std::int32_t n) { return Normalise(a.num, std::int64_t{a.den} * n); }

TFraction Neg(TFraction a) { return Normalise(-std::int64_t{a.num}, a.den); }

CellWord PackFraction(std::int32_t num, std::int32_t den) {
  // The sign is set aside and the rest works on magnitudes, so -6/4 is stored as 3/2 with the sign
  // bit set.
  const bool negative = (num < 0) != (den < 0);
  std::int64_t n = std::llabs(num);
  std::int64_t d = std::llabs(den);
  while (n > kMaxField || d > kMaxField) {
    n /= 2;
    d /= 2;
  }
  if (d == 0) {
    n = 0;
    d = 1;
  }
  if (n == 0) d = 1;
  DivideOut(n, d, 2);
  DivideOut(n, d, 3);
  DivideOut(n, d, 5);
  // The limit of 8191 keeps each magnitude within 13 bits, so the fields cannot run into each
  // other, and the low four bits stay 0 as the kind. For 3/2 this is 48 + 524288 = 524336.
  return static_cast<CellWord>((n << 4) + (std::int64_t{negative} << 17) + (d << 18));
}

TFraction UnpackFraction(CellWord word) {
  return Normalise(FractionNumerator(word), FractionDenominator(word));
}

std::int32_t FractionScaled(CellWord word, std::int32_t scale) {
  const std::int32_t den = FractionDenominator(word);
  if (den == 0) return 0;
  // Multiplies before dividing, in 64 bits, so 1/3 at scale 100 gives 33 and not 0.
  return static_cast<std::int32_t>(std::int64_t{FractionNumerator(word)} * scale / den);
}
