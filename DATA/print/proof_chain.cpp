#include "print/proof_chain.h"

#include <algorithm>

#include "model/grid.h"
#include "drawing/layout.h"
#include "drawing/paper_canvas.h"
#include "model/proof.h"
#include "rules/rule_catalogue.h"

namespace {

constexpr std::int32_t kUnit = kLayoutScale;
constexpr std::int32_t kSignSize = kUnit * 3 / 4;   // the em of "="
constexpr std::int32_t kNameSize = kUnit * 9 / 20;  // the em of the names over it
constexpr std::int32_t kNameWidth = kUnit * 9 / 2;  // names wrap beyond this
constexpr std::int32_t kRelationPad = kUnit * 2 / 5;  // each side of a relation
constexpr std::int32_t kNameLift = kUnit * 3 / 10;  // between the names and the axis
constexpr std::int32_t kLineGap = kUnit / 2;
constexpr double kPointsPerCm = 72 / 2.54;
// The text height of an A4 page with 2.5 cm margins: no line is taller.
constexpr double kTallestLinePoints = 24.7 * kPointsPerCm;
constexpr char kSign[] = "=";
constexpr char kElidedSign[] = "=...=";

// One past the last key step; 0 when there is none.
std::int32_t EndOfSelection(const TProof& proof) {
  for (std::int32_t i = proof.StepCount(); i > 0; --i)
    if (proof.Step(i - 1)->key) return i;
  return 0;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// What stands over the "=" before a step.
std::string RelationName(const TStep& step) {
  if (step.rule == kManualRule) return FirstLine(step.comment);
  if (IsCatalogueRule(step.rule)) return RuleName(step.rule);
  return {};
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// Lines of whole words no wider than width, but for a word wider alone.
void Wrap(TCanvas& canvas, const std::string& text, std::int32_t width, std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& word : Words(text)) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && canvas.TextWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
}

bool RegionInside(const TRegion& region, const TGrid& grid) {
  const auto inside = [&](std::int32_t edge) { return edge >= 0 && edge <= grid.ColumnCount(); };
  return !region.IsNone() && inside(region.anchorEdge) && inside(region.farEdge);
}

void UseFont(TCanvas& canvas, const char* name, std::int32_t size) {
  canvas.SetFontName(name);
  canvas.SetFontHeight(-size);
}

}  // namespace

TProofChain::TProofChain(TPaperCanvas& canvas, const TProof& proof, const TExportOptions& options) : canvas_(canvas) {
  const std::int32_t end = options.selection ? EndOfSelection(proof) : proof.StepCount();
  const auto shown = [&](std::int32_t l) { return l < end && (!options.selection || proof.Step(l)->key); };
  bool elision = false;
  for (std::int32_t l = 0; l < end; ++l) {
    const TStep& step = *proof.Step(l);
    if (!shown(l)) {
      elision = true;
      continue;
    }
    TTerm term;
    if (!terms_.empty()) term.before = MakeRelation(elision ? std::string() : RelationName(step), elision);
    // The region the next rule rewrote, where that step follows in the
    // chain; a step made by hand matched nothing.
    if (shown(l + 1) && IsCatalogueRule(proof.Step(l + 1)->rule) && RegionInside(step.region, *step.grid))
      term.shaded = step.grid->SelectionOf(step.region);
    term.picture = std::make_unique<TPaperPicture>(canvas, *step.grid, term.shaded.get(), true);
    terms_.push_back(std::move(term));
    elision = false;
  }
  widthPoints_ = std::max(1.0, options.widthCm * kPointsPerCm);
  BreakLines(options);
}

TProofChain::~TProofChain() = default;

std::int32_t TProofChain::LineGap() const { return kLineGap; }

TProofChain::TRelation TProofChain::MakeRelation(const std::string& name, bool elided) {
  TRelation relation;
  relation.elided = elided;
  UseFont(canvas_, canvas_.PaperStyle()->font, kNameSize);
  // A rule's name is its number, then its equation: one line each.
  const std::size_t split = name.find("  ");
  Wrap(canvas_, name.substr(0, split), kNameWidth, relation.name);
  if (split != std::string::npos) Wrap(canvas_, name.substr(split), kNameWidth, relation.name);
  std::int32_t width = 0;
  for (const std::string& line : relation.name) width = std::max(width, canvas_.TextWidth(line));
  const std::int32_t nameHeight = canvas_.TextHeight("=") * static_cast<std::int32_t>(relation.name.size());
  UseFont(canvas_, canvas_.PaperStyle()->font, kSignSize);
  width = std::max(width, canvas_.TextWidth(elided ? kElidedSign : kSign));
  relation.width = width + 2 * kRelationPad;
  relation.above = std::max(canvas_.TextHeight("=") / 2, nameHeight + kNameLift);
  return relation;
}

std::int32_t TProofChain::Above(std::size_t term, bool withRelation) const {
  const std::int32_t picture = terms_[term].picture->Height() / 2;
  return withRelation ? std::max(picture, terms_[term].before.above) : picture;
}

std::int32_t TProofChain::Below(std::size_t term, bool withRelation) const {
  const std::int32_t picture = terms_[term].picture->Height() - terms_[term].picture->Height() / 2;
  return withRelation ? std::max(picture, kSignSize / 2) : picture;
}

std::int32_t TProofChain::ItemWidth(std::size_t term, bool withRelation) const {
  return terms_[term].picture->Width() + (withRelation ? terms_[term].before.width : 0);
}

void TProofChain::BreakLines(const TExportOptions& options) {
  const double available = widthPoints_ / kUnitPoints * kUnit;
  std::size_t first = 0;
  while (first < terms_.size()) {
    TLine line;
    line.first = first;
    std::int64_t width = ItemWidth(first, first > 0);
    std::size_t end = first + 1;
    while (end < terms_.size()) {
      const std::int64_t wider = width + ItemWidth(end, true);
      const bool room = options.stepsPerLine > 0 ? static_cast<std::int64_t>(end - first) < options.stepsPerLine
                                                 : wider <= available;
      if (!room) break;
      width = wider;
      ++end;
    }
    line.end = end;
    std::int32_t above = 0, below = 0;
    for (std::size_t t = first; t < end; ++t) {
      above = std::max(above, Above(t, t > 0));
      below = std::max(below, Below(t, t > 0));
    }
    line.width = static_cast<std::int32_t>(std::min<std::int64_t>(width, INT32_MAX / 2));
    line.axis = above;
    line.height = above + below;
    const double tallest = kTallestLinePoints / kUnitPoints * kUnit;
    line.scale = std::min({1.0, available / static_cast<double>(std::max<std::int64_t>(width, 1)),
                           tallest / std::max(1, line.height)});
    lines_.push_back(line);
    first = end;
  }
}

void TProofChain::DrawRelation(TCanvas& target, const TRelation& relation, std::int32_t x, std::int32_t axis) const {
  canvas_.SetTarget(&target);
  canvas_.SetBrushColor(kBlack);
  UseFont(canvas_, canvas_.PaperStyle()->font, kSignSize);
  const std::string sign = relation.elided ? kElidedSign : kSign;
  const std::int32_t signHeight = canvas_.TextHeight(sign);
  // The bars of "=" stand a little above the middle of the font's cell.
  const std::int32_t signTop = axis - signHeight * 29 / 50;
  const std::int32_t signX = x + (relation.width - canvas_.TextWidth(sign)) / 2;
  const TRect room{x, signTop - signHeight, x + relation.width, signTop + 2 * signHeight};
  canvas_.BrushText(room, signX, signTop, sign);
  UseFont(canvas_, canvas_.PaperStyle()->font, kNameSize);
  const std::int32_t lineHeight = canvas_.TextHeight("=");
  std::int32_t y = axis - kNameLift - lineHeight * static_cast<std::int32_t>(relation.name.size());
  for (const std::string& line : relation.name) {
    const std::int32_t lineX = x + (relation.width - canvas_.TextWidth(line)) / 2;
    canvas_.BrushText({x, y - lineHeight, x + relation.width, y + 2 * lineHeight}, lineX, y, line);
    y += lineHeight;
  }
  canvas_.SetTarget(nullptr);
}

void TProofChain::DrawLine(std::size_t i, TCanvas& target, TPoint at) const {
  const TLine& line = lines_[i];
  std::int32_t x = at.x;
  for (std::size_t t = line.first; t < line.end; ++t) {
    const TTerm& term = terms_[t];
    if (t > 0) {
      DrawRelation(target, term.before, x, at.y + line.axis);
      x += term.before.width;
    }
    term.picture->Draw(target, {x, at.y + line.axis - term.picture->Height() / 2});
    x += term.picture->Width();
  }
}
