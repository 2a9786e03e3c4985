/*
 * Prints which spans of a term a region selects: the first column, then one first..end pair for
 * each entry of the selection.
 */
#include <iostream>

#include "cli/commands.h"
#include "model/grid.h"

int RunSelect(const CommandContext& context) {
  if (context.args.size() != 2) return Fail("select takes a TERM and a REGION", 2);
  const auto region = ParseRegionArgument(context.args[1]);
  if (!region) return Fail(BadRegionReason(context.args[1]), 2);
  TGrid grid;
  grid.Parse(context.args[0]);
  const auto selection = grid.SelectionOf(*region);
  if (!selection) {
    // A region without a selection is an answer, not an error, hence exit code 0.
    std::cout << "none\n";
    return 0;
  }
  std::cout << selection->firstColumn << ":";
  for (std::int32_t i = 0; i < selection->Count(); ++i)
    std::cout << " " << SpanFirst(selection->Get(i)) << ".." << SpanEnd(selection->Get(i));
  std::cout << "\n";
  return 0;
}
