/*
 * Prints the gaps of a parsed term as reduced-to-text fractions, one line for each layout row,
 * with numerator and denominator split by a slash.
 */
#include <iostream>

#include "cli/commands.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "cli/offscreen_app.h"
#include "platform/qt_canvas.h"

// The gap list of every slice, laid out on the default screen canvas.
int RunLayout(const CommandContext& context) {
  if (context.args.size() != 1) return Fail("layout takes one TERM", 2);
  // Declared before the canvas, so it is also destroyed after it.
  TOffscreenApp app;
  TQtCanvas screen;
  TGrid grid;
  grid.Parse(context.args[0]);
  const TTermLayout layout(grid, screen);
  for (std::int32_t k = 0; k < layout.RowCount(); ++k) {
    const TVec& slice = *layout.Row(k);
    for (std::int32_t i = 0; i < slice.Count(); ++i)
      std::cout << (i ? " " : "") << FractionNumerator(slice.Get(i)) << "/" << FractionDenominator(slice.Get(i));
    std::cout << "\n";
  }
  return 0;
}
