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

namespace {

void PushWires(TVec& column, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) column.Push(MakeCell(ckWire, 1));
}

// k, the bracketed wires, l: the shape of a K or L bracket's wide side.
void PushBracket(TVec& column, CellWord w) {
  column.Push(MakeCell(ckSmallK));
  PushWires(column, static_cast<std::int32_t>(CellCount2(w)));
  column.Push(MakeCell(ckSmallL));
}

}  // namespace

void AppendLeftIdentity(TVec& column, CellWord w) {
  switch (CellKind(w)) {
    case ckClose:
      column.Push(MakeCell(ckBlank, CellCount1(w)));
      PushWires(column, LeftArity(w) - 1);
      break;
    case ckSmallK: column.Push(MakeCell(ckSmallK)); break;
    case ckSmallL: column.Push(MakeCell(ckSmallL)); break;
    case ckBigL: PushBracket(column, w); break;
    case ckBlank: column.Push(MakeCell(ckBlank, CellCount1(w))); break;
    default: PushWires(column, LeftArity(w));
  }
}

void AppendRightIdentity(TVec& column, CellWord w) {
  switch (CellKind(w)) {
    case ckBang:
      column.Push(MakeCell(ckBlank, CellCount1(w)));
      PushWires(column, RightArity(w) - 1);
      break;
    case ckBigK: PushBracket(column, w); break;
    case ckSmallK: column.Push(MakeCell(ckSmallK)); break;
    case ckSmallL: column.Push(MakeCell(ckSmallL)); break;
    case ckBlank: column.Push(MakeCell(ckBlank, CellCount1(w))); break;
    default: PushWires(column, RightArity(w));
  }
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
