/*
 * Builds identity columns by unrolling the runs that the ForEach templates report into single
 * cells. A fork with count 2 gets two single wires on its left and four on its right.
 */
#include "model/cell_word.h"

#include "model/tvec.h"

namespace {

// The returned function refers to the column, which must outlive it. A count of 0 pushes nothing.
auto PushInto(TVec& column) {
  return [&column](CellWord cell, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) column.Push(cell);
  };
}

}  // namespace

void AppendLeftIdentity(TVec& column, CellWord w) { ForEachLeftIdentityRun(w, PushInto(column)); }

void AppendRightIdentity(TVec& column, CellWord w) { ForEachRightIdentityRun(w, PushInto(column)); }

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
