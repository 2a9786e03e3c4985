/*
 * Draws one term, given as text or taken from a step of a proof, into a picture file. RunRender
 * checks the arguments and the output's format first, then settles the grid and the selection to
 * show. From there the paper style goes through RenderPaper, while the screen style is measured
 * with TTermLayout and handed to WritePicture. Both styles give PictureScale a function from scale
 * to picture size, and a scale of 0 ends the command with code 1.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "files/proof_file.h"
#include "cli/commands.h"
#include "cli/load_problem.h"
#include "model/grid.h"
#include "cli/offscreen_app.h"
#include "drawing/paper_canvas.h"
#include "platform/paper_drawing.h"
#include "cli/paper_files.h"
#include "drawing/paper_picture.h"
#include "cli/picture_files.h"
#include "cli/picture_scale.h"
#include "model/proof.h"
#include "platform/qt_canvas.h"
#include "drawing/spacing_labels.h"
#include "drawing/term_layout.h"

namespace {

constexpr std::int32_t kDefaultScale = 40;  // pixels per layout unit
// At 96 pixels and 72 points to the inch, a pixel is 72 / 96 points.
constexpr double kPointsPerScreenPixel = 0.75;

// The optional members tell "not given" from a given value, which matters for a step of 0.
struct TRenderArguments {
  std::optional<std::string> file;
  std::optional<std::int32_t> step;
  std::optional<std::string> term;
  std::optional<TRegion> region;
  bool spacing = false;
  std::int32_t scale = kDefaultScale;
  bool paper = false;
  bool compact = false;
  std::string out;
};

// The upper bound keeps the cast to 32 bits from losing anything.
std::optional<std::int32_t> ParseCount(const std::string& text) {
  const auto value = ParseWholeNumber(text, 0, INT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// An error message, or none when the arguments make sense.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, TRenderArguments& parsed) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--spacing") {
      parsed.spacing = true;
    } else if (arg == "--compact") {
      parsed.compact = true;
    } else if (arg == "--step" || arg == "--term" || arg == "--region" || arg == "-o" || arg == "--scale" ||
               arg == "--style") {
      if (!hasValue) return arg + " needs a value";
      // Taken once for all the options named above; moving the index here keeps the value from
      // being read as a FILE or an option.
      const std::string& value = args[++i];
      if (arg == "--style") {
        if (value != "paper" && value != "screen") return "bad style \"" + value + "\" (screen or paper)";
        parsed.paper = value == "paper";
      } else if (arg == "--term") {
        parsed.term = value;
      } else if (arg == "-o") {
        parsed.out = value;
      } else if (arg == "--region") {
        parsed.region = ParseRegionArgument(value);
        if (!parsed.region) return BadRegionReason(value);
      } else {
        const auto number = ParseCount(value);
        // Zero is a valid step number to ask for, but not a scale.
        if (!number || (arg == "--scale" && *number == 0)) return "bad number \"" + value + "\" for " + arg;
        if (arg == "--step")
          parsed.step = *number;
        else
          parsed.scale = *number;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return "unknown option " + arg;
    } else if (parsed.file) {
      return "render takes one FILE";
    } else {
      parsed.file = arg;
    }
  }
  if (parsed.out.empty()) return "render needs -o OUT";
  // Together with the next check this leaves two forms: a term alone, or a file with its step.
  if (parsed.term && (parsed.file || parsed.step)) return "give either FILE --step N or --term TERM";
  if (!parsed.term && !(parsed.file && parsed.step)) return "give either FILE --step N or --term TERM";
  if (parsed.paper && parsed.spacing) return "--spacing shows the screen's layout: it goes with --style screen only";
  if (parsed.compact && !parsed.paper) return "--compact goes with --style paper";
  return std::nullopt;
}

// Edges lie between columns, so a grid of 3 columns has edges 0 to 3, both ends included. The two
// edges may come in either order, and a region that is none counts as inside.
bool RegionInside(const TRegion& region, const TGrid& grid) {
  const auto inside = [&](std::int32_t edge) { return edge >= 0 && edge <= grid.ColumnCount(); };
  return region.IsNone() || (inside(region.anchorEdge) && inside(region.farEdge));
}

// The paper style, cropped to its ink: scale pixels (at 96 dpi) per unit.
int RenderPaper(const TGrid& grid, const TSelection* selection, const TRenderArguments& args, TPictureFormat format) {
  const std::string& out = args.out;
  TQtCanvas metrics;
  TPaperCanvas canvas(metrics);
  const TPaperPicture picture(canvas, grid, selection, args.compact);
  // The longer side decides the scale, since both sides grow with it in proportion.
  const std::int32_t side = std::max(picture.Width(), picture.Height());
  const std::int32_t scale =
      PictureScale(args.scale, [&](std::int32_t s) { return DevicePixels(side, s * kPointsPerScreenPixel); });
  if (scale == 0) return 1;
  // The default scale of 40 pixels gives 30 points per unit.
  const double unitPoints = scale * kPointsPerScreenPixel;
  // The drawing function refers to picture without copying it, so picture must live until the file
  // is written.
  const TPaperDrawing drawing{picture.Width(), picture.Height(), canvas.PaperStyle()->stroke,
                              [&](TCanvas& target) { picture.Draw(target, {0, 0}); }, picture.Axis()};
  const TWriteResult written = WritePaperDrawing(drawing, *canvas.PaperStyle(), unitPoints, format, grid.ToText(), out);
  if (!written.Ok()) return Fail("cannot write " + out + ": " + written.reason);
  return 0;
}

}  // namespace

int RunRender(const CommandContext& context) {
  TRenderArguments args;
  if (const auto problem = ParseArguments(context.args, args)) return Fail(*problem, 2);
  const TPictureFormat format = PictureFormatOf(args.out);
  if (format == TPictureFormat::kUnknown) return Fail("cannot tell the picture format of \"" + args.out + "\" (.svg, .png, .pdf or .tex)", 2);

  if (args.file)
    if (const int refused = RefuseOutputOverInput({*args.file}, args.out)) return refused;

  TOffscreenApp app;
  TGrid grid;
  TRegion region;
  if (args.term) {
    grid.Parse(*args.term);
  } else {
    TProof proof;
    TLoadReport report;
    // Any failed load ends the command here, even if some steps were read.
    if (!LoadProofFile(proof, *args.file, report)) {
      if (StopsTheCommand(report)) return Fail("cannot read " + *args.file + ": " + LoadProblemText(report), 2);
      return Fail("cannot read " + *args.file);
    }
    const TStep* step = proof.Step(*args.step);
    if (!step) return Fail(*args.file + " has no step " + std::to_string(*args.step));
    // Copied because the proof, and the step with it, is gone at the end of this block.
    grid.CopyFrom(*step->grid);
    region = step->region;
  }
  std::unique_ptr<TSelection> selection;
  // A region from the command line replaces the step's own and must be valid, or the command
  // fails. A none region is accepted and leaves no selection, even if the step has one. The step's
  // own region is treated more mildly: outside the grid, it is simply not shown.
  if (args.region) {
    if (!RegionInside(*args.region, grid)) return Fail("the region lies outside the term");
    region = *args.region;
    if (!region.IsNone() && !(selection = grid.SelectionOf(region)))
      return Fail("the region cannot be traced in the term");
  } else if (RegionInside(region, grid)) {
    selection = grid.SelectionOf(region);
  }

  if (args.paper) return RenderPaper(grid, selection.get(), args, format);

  // The picture is measured on the screen canvas: scale pixels per unit,
  // half a unit of margin all round.
  TQtCanvas screen;
  const TTermLayout measured(grid, screen);
  const std::int32_t gw = measured.Width(screen), gh = measured.Height();
  // The labels of the last slice start at the drawing's right edge.
  const std::int32_t labels = args.spacing ? WidestSpacingLabel(screen, measured.Row(grid.ColumnCount())) : 0;
  // Half the scale rounded down, but at least one pixel: 40 gives 20 and 1 gives 1.
  const auto marginAt = [](std::int32_t scale) { return std::max(1, scale / 2); };
  // Gives the longer side in pixels at scale s. The products are taken in 64 bits, so that a large
  // scale cannot overflow before PictureScale has judged it. The labels add to the width only and
  // do not grow with the scale.
  const std::int32_t scale = PictureScale(args.scale, [&](std::int32_t s) {
    const std::int64_t margins = 2 * std::int64_t{marginAt(s)};
    return std::max(std::int64_t{gw} * s + margins + labels, std::int64_t{gh} * s + margins);
  });
  if (scale == 0) return 1;
  const std::int32_t margin = marginAt(scale);

  // The request points at grid and selection without owning them; both outlive the WritePicture
  // call.
  TPictureRequest request;
  request.term = &grid;
  request.selection = selection.get();
  request.spacing = args.spacing;
  // With gw 6, gh 4 and scale 40 the margin is 20, the rectangle runs from 20,20 to 260,180, and
  // the picture is 280 by 200, plus the labels' width on the right.
  request.rect = {margin, margin, margin + gw * scale, margin + gh * scale};
  request.width = gw * scale + 2 * margin + labels;
  request.height = gh * scale + 2 * margin;
  request.title = grid.ToText();
  if (const TWriteResult written = WritePicture(request, format, args.out); !written.Ok())
    return Fail("cannot write " + args.out + ": " + written.reason);
  return 0;
}
