#include "cell_word.h"

#include "tvec.h"

std::int32_t LeftArity(CellWord w) {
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

std::int32_t RightArity(CellWord w) {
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

void AppendLeftIdentity(TVec& column, CellWord w) {
  ForEachLeftIdentityCell(w, [&column](CellWord cell) { column.Push(cell); });
}

void AppendRightIdentity(TVec& column, CellWord w) {
  ForEachRightIdentityCell(w, [&column](CellWord cell) { column.Push(cell); });
}

std::unique_ptr<TVec> LeftIdentityColumn(CellWord w) {
  auto column = std::make_unique<TVec>();
  AppendLeftIdentity(*column, w);
  return column;
}

std::unique_ptr<TVec> RightIdentityColumn(CellWord w) {
  auto column = std::make_unique<TVec>();
  AppendRightIdentity(*column, w);
  return column;
}
