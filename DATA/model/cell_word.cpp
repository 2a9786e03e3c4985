#include "cell_word.h"

#include "tvec.h"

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
