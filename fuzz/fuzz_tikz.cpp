// Any bytes as a term drawn as a TikZ picture, with a selection and the
// spacing shown, measured on the screen as `render` does: the picture
// must keep TeX's groups balanced and hold no control characters, so that
// any term's labels typeset as text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/drawn_size.h"
#include "fuzz/fuzz_input.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "cli/offscreen_app.h"
#include "fuzz/qt_fonts_leak.h"
#include "platform/qt_canvas.h"
#include "print/tex_escape.h"
#include "fuzz/tex_groups.h"
#include "model/text_table.h"
#include "platform/tikz_canvas.h"

namespace {

bool PlainLines(const std::string& tex) {
  for (const char c : tex)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  static TOffscreenApp app;
  (void)tableReady;
  TFuzzInput input(data, size);
  const std::int32_t scale = input.Number(1, 100);
  const TRegion region = input.Region();
  const bool spacing = input.Flag();
  const std::string text = input.Rest();
  if (!TexGroupsBalance(TexEscape(text)) || !PlainLines(TexEscape(text))) __builtin_trap();

  TGrid grid;
  grid.Parse(text);
  TQtCanvas screen;
  const TTermLayout measured(grid, screen);
  const std::int32_t gw = measured.Width(screen), gh = measured.Height();
  if (gw <= 0 || gh <= 0) return 0;
  const std::int32_t s = std::min({scale, kLargestDrawnSide / gw, kLargestDrawnSide / gh});
  if (s == 0) return 0;
  const std::int32_t margin = std::max(1, s / 2);
  const std::unique_ptr<TSelection> selection = grid.SelectionOf(region);

  TTikzCanvas tikz(gw * s + 2 * margin, gh * s + 2 * margin);
  TTermLayout(grid, tikz).Draw(tikz, {margin, margin, margin + gw * s, margin + gh * s}, selection.get(), spacing);
  const std::string picture = tikz.Picture();
  if (!TexGroupsBalance(picture) || !PlainLines(picture)) __builtin_trap();
  return 0;
}
