#pragma once

#include <cstdint>
#include <memory>

class TVec;

// One cell of a term: kind (bits 0-3), three counts (bits 4-15) and the
// 1-based index of its interned text (bits 16-31, 0 = no text).
using CellWord = std::uint32_t;

enum TCellKind : std::uint32_t {
  ckNone = 0,
  ckWire = 1,
  ckCross = 2,
  ckFork = 3,
  ckJoin = 4,
  ckBang = 5,
  ckNu = 6,
  ckClose = 7,
  ckBigK = 8,
  ckSmallK = 9,
  ckSmallL = 10,
  ckBigL = 11,
  ckBox = 12,
  ckBlank = 13,
  ckAtom = 14,
  ckOmega = 15,
};

inline CellWord MakeCell(std::uint32_t kind, std::uint32_t count1 = 0, std::uint32_t count2 = 0,
                         std::uint32_t count3 = 0) {
  // A cross with an empty bundle is a plain bundle of wires.
  if (kind == ckCross && count1 == 0) {
    kind = ckWire;
    count1 = count2;
  }
  if (kind == ckCross && count2 == 0) kind = ckWire;
  return (kind & 0xF) + (count1 % 16) * 16 + (count2 % 16) * 256 + (count3 % 16) * 4096;
}

inline std::uint32_t CellKind(CellWord w) { return w & 0xF; }
inline std::uint32_t CellCount1(CellWord w) { return (w >> 4) & 0xF; }
inline std::uint32_t CellCount2(CellWord w) { return (w >> 8) & 0xF; }
inline std::uint32_t CellCount3(CellWord w) { return (w >> 12) & 0xF; }
inline std::uint32_t CellTextIndex(CellWord w) { return w >> 16; }

// A plain bundle of n wires as the notation reads "-n": its second count is 1.
inline CellWord MakePlainWire(std::uint32_t n) { return MakeCell(ckWire, n, 1); }

// A cross as the notation reads "xpq": one with an empty bundle is the
// plain bundle that its text, "-n", reads as.
inline CellWord MakeReadCross(std::uint32_t p, std::uint32_t q) {
  const CellWord w = MakeCell(ckCross, p, q);
  return CellKind(w) == ckWire ? MakePlainWire(CellCount1(w)) : w;
}

// Wires on the left and on the right side of a cell.
inline std::int32_t LeftArity(CellWord w) {
  const auto c1 = static_cast<std::int32_t>(CellCount1(w));
  const auto c2 = static_cast<std::int32_t>(CellCount2(w));
  switch (CellKind(w)) {
    case ckWire: return c1;
    case ckCross: return c1 + c2;
    case ckFork: return c1;
    case ckJoin: return 2 * c1;
    case ckBang: return 0;
    case ckNu: return 0;
    case ckClose: return c1 + 1;
    case ckBigK: return c1;
    case ckSmallK: return 1;
    case ckSmallL: return 1;
    case ckBigL: return c2 + 2;
    case ckBox: return c1 + c2;
    case ckBlank: return 1;
    case ckAtom: return c1;
    case ckOmega: return c1;
    default: return 0;
  }
}

inline std::int32_t RightArity(CellWord w) {
  const auto c1 = static_cast<std::int32_t>(CellCount1(w));
  const auto c2 = static_cast<std::int32_t>(CellCount2(w));
  const auto c3 = static_cast<std::int32_t>(CellCount3(w));
  switch (CellKind(w)) {
    case ckWire: return c1;
    case ckCross: return c1 + c2;
    case ckFork: return 2 * c1;
    case ckJoin: return c1;
    case ckBang: return c1 + 1;
    case ckNu: return c1;
    case ckClose: return 0;
    case ckBigK: return c2 + 2;
    case ckSmallK: return 1;
    case ckSmallL: return 1;
    case ckBigL: return c1;
    case ckBox: return c1 + c3;
    case ckBlank: return 1;
    case ckAtom: return c2;
    case ckOmega: return 0;
    default: return 0;
  }
}

// The cells of the column of single wires standing for one side of a
// cell, top to bottom, handed to push(cell, count) as runs of equal cells:
// what the rules that insert identity columns beside a cell put there.
template <typename Push>
void ForEachLeftIdentityRun(CellWord w, Push&& push);
template <typename Push>
void ForEachRightIdentityRun(CellWord w, Push&& push);

// The same cells as a column of their own.
std::unique_ptr<TVec> LeftIdentityColumn(CellWord w);
std::unique_ptr<TVec> RightIdentityColumn(CellWord w);
// The same cells appended to a column being built.
void AppendLeftIdentity(TVec& column, CellWord w);
void AppendRightIdentity(TVec& column, CellWord w);

// Layout fractions live in words of kind 0: numerator magnitude in bits
// 4-16, its sign in bit 17, the denominator in bits 18-31.
inline std::int32_t FractionNumerator(CellWord w) {
  const auto magnitude = static_cast<std::int32_t>((w >> 4) & 0x1FFF);
  return (w >> 17) & 1 ? -magnitude : magnitude;
}
inline std::int32_t FractionDenominator(CellWord w) { return static_cast<std::int32_t>(w >> 18); }

namespace identity_cells {

// k, the bracketed wires, l: the shape of a K or L bracket's wide side.
template <typename Push>
void Bracket(CellWord w, Push& push) {
  push(MakeCell(ckSmallK), 1);
  push(MakePlainWire(1), static_cast<std::int32_t>(CellCount2(w)));
  push(MakeCell(ckSmallL), 1);
}

}  // namespace identity_cells

template <typename Push>
void ForEachLeftIdentityRun(CellWord w, Push&& push) {
  switch (CellKind(w)) {
    case ckClose:
      push(MakeCell(ckBlank, CellCount1(w)), 1);
      push(MakePlainWire(1), LeftArity(w) - 1);
      break;
    case ckSmallK: push(MakeCell(ckSmallK), 1); break;
    case ckSmallL: push(MakeCell(ckSmallL), 1); break;
    case ckBigL: identity_cells::Bracket(w, push); break;
    case ckBlank: push(MakeCell(ckBlank, CellCount1(w)), 1); break;
    default: push(MakePlainWire(1), LeftArity(w));
  }
}

template <typename Push>
void ForEachRightIdentityRun(CellWord w, Push&& push) {
  switch (CellKind(w)) {
    case ckBang:
      push(MakeCell(ckBlank, CellCount1(w)), 1);
      push(MakePlainWire(1), RightArity(w) - 1);
      break;
    case ckBigK: identity_cells::Bracket(w, push); break;
    case ckSmallK: push(MakeCell(ckSmallK), 1); break;
    case ckSmallL: push(MakeCell(ckSmallL), 1); break;
    case ckBlank: push(MakeCell(ckBlank, CellCount1(w)), 1); break;
    default: push(MakePlainWire(1), RightArity(w));
  }
}
