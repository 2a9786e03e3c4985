#include "print/proof_chain.h"

#include <algorithm>
#include <limits>

#include "model/grid.h"
#include "drawing/layout.h"
#include "drawing/paper_canvas.h"
#include "model/proof.h"
#include "print/printed_comments.h"
#include "rules/rule_catalogue.h"

namespace {

constexpr std::int32_t kUnit = kLayoutScale;
// Text as TeX sets it in a 10 pt document, a layout unit being 14 bp:
// "=" at \normalsize, the names over it and the numbers under it at
// \footnotesize (the style's name font), "=" measured in Latin Modern's
// design for its size, which is what TeX's math "=" is.
constexpr double kPixelsPerPoint = kUnit / 14.0;
constexpr char kSignFont[] = "LM Roman 10";
constexpr std::int32_t kSignSize = kUnit * 10 / 14;
constexpr std::int32_t kNameSize = kUnit * 8 / 14;
constexpr std::int32_t kNameWidth = kUnit * 9 / 2;  // names wrap beyond this
// Each side of "=": 0.3 em.
constexpr std::int32_t kRelationPad = kUnit * 3 / 14;
// The bars of "=" are centred a quarter em over the baseline, TeX's math
// axis, and reach 0.117 em either side of it.
constexpr double kSignAxis = 2.5 * kPixelsPerPoint;
constexpr double kSignReach = 1.17 * kPixelsPerPoint;
// Between the bars and the name over them or the number under them.
constexpr double kNameLift = 2.5 * kPixelsPerPoint;
constexpr std::int32_t kLineGap = kUnit / 2;
// An inch is 72 big points and 2.54 cm, so 16 cm come to about 453.5 points.
constexpr double kPointsPerCm = 72 / 2.54;
// The text height of an A4 page with 2.5 cm margins: no term is taller.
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

// What stands over the "=" before a step; `comment` is the one it prints
// with (a lemma step's lemma's title).
std::string RelationName(const TStep& step, const std::string& comment, TRuleNames names) {
  if (names == TRuleNames::kNone) return {};
  if (step.rule == kManualRule) return FirstLine(comment);
  if (!IsCatalogueRule(step.rule)) return {};
  return names == TRuleNames::kShort ? RuleShortName(step.rule) : RuleName(step.rule);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    // After the last word find gives npos; the cap at size() ends the loop, and trailing spaces
    // add no empty word.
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
    // The width is measured in the font the caller has set. An empty line takes its word
    // unmeasured, so an overlong word stands alone with no blank line before it.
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
  // Edges are the borders of columns, so ColumnCount() itself is allowed: four columns have edges
  // 0 to 4.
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
  const std::vector<std::string> comments = PrintedComments(proof, options.proofPath, options.lemmaFolders);
  bool elision = false;
  for (std::int32_t l = 0; l < end; ++l) {
    const TStep& step = *proof.Step(l);
    if (!shown(l)) {
      elision = true;
      continue;
    }
    TTerm term;
    term.step = l;
    if (!terms_.empty())
      term.before = MakeRelation(elision ? std::string() : RelationName(step, comments[static_cast<std::size_t>(l)], options.names), elision, l, options.numbers);
    // The region the next rule rewrote, where that step follows in the
    // chain; a step made by hand matched nothing.
    if (shown(l + 1) && IsCatalogueRule(proof.Step(l + 1)->rule) && RegionInside(step.region, *step.grid))
      term.shaded = step.grid->SelectionOf(step.region);
    term.grid = step.grid.get();
    terms_.push_back(std::move(term));
    const std::unique_ptr<TPaperPicture> picture = Picture(terms_.size() - 1);
    terms_.back().width = picture->Width();
    terms_.back().height = picture->Height();
    terms_.back().axis = picture->Axis();
    elision = false;
  }
  widthPoints_ = std::max(1.0, options.widthCm * kPointsPerCm);
  const double available = widthPoints_ / kUnitPoints * kUnit;
  // A fixed number of terms per line scales the whole chain instead.
  FitTerms(options.stepsPerLine > 0 ? std::numeric_limits<double>::max() / 4 : available);
  BreakLines(options, available);
}

TProofChain::~TProofChain() = default;

std::int32_t TProofChain::LineGap() const { return kLineGap; }

TProofChain::TRelation TProofChain::MakeRelation(const std::string& name, bool elided, std::int32_t step,
                                                 bool numbered) {
  TRelation relation;
  relation.elided = elided;
  if (numbered) relation.number.append("(").append(std::to_string(step)).append(")");
  UseFont(canvas_, canvas_.PaperStyle()->nameFont, kNameSize);
  // A full name is its number, then its equation: one line each.
  const std::size_t split = name.find("  ");
  Wrap(canvas_, name.substr(0, split), kNameWidth, relation.name);
  if (split != std::string::npos) Wrap(canvas_, name.substr(split), kNameWidth, relation.name);
  std::int32_t over = canvas_.TextWidth(relation.number);
  for (const std::string& line : relation.name) over = std::max(over, canvas_.TextWidth(line));
  const std::int32_t nameLine = canvas_.TextHeight("=");
  const auto names = static_cast<std::int32_t>(relation.name.size());
  UseFont(canvas_, kSignFont, kSignSize);
  const std::int32_t sign = canvas_.TextWidth(elided ? kElidedSign : kSign);
  const std::int32_t ascent = canvas_.TextAscent(kSign);
  const std::int32_t descent = canvas_.TextHeight(kSign) - ascent;
  // What overhangs "=" is kept clear of the terms beside it, but at the
  // start of a line, where "=" stands under the first line's "=".
  relation.overhang = std::max(0, (over - sign) / 2 - kRelationPad);
  relation.width = 2 * kRelationPad + sign + relation.overhang;
  const auto reach = static_cast<std::int32_t>(kSignReach + kNameLift);
  relation.above = std::max(ascent - static_cast<std::int32_t>(kSignAxis), names > 0 ? reach + names * nameLine : 0);
  relation.below = std::max(descent + static_cast<std::int32_t>(kSignAxis), numbered ? reach + nameLine : 0);
  return relation;
}

std::unique_ptr<TPaperPicture> TProofChain::Picture(std::size_t t) const {
  return std::make_unique<TPaperPicture>(canvas_, *terms_[t].grid, terms_[t].shaded.get(), true);
}

double TProofChain::TermWidth(std::size_t t) const { return terms_[t].width * terms_[t].scale; }

// A term wider than any line can hold, or taller than a page, is drawn
// smaller; nothing else is.
void TProofChain::FitTerms(double available) {
  const double tallest = kTallestLinePoints / kUnitPoints * kUnit;
  if (terms_.empty()) return;
  const double first = std::min<double>(terms_[0].width, available);
  indent_ = std::min(first, available / 2);
  for (std::size_t t = 0; t < terms_.size(); ++t) {
    const TTerm& term = terms_[t];
    const double room = t == 0 ? available : std::max(1.0, available - indent_ - term.before.width);
    terms_[t].scale = std::min({1.0, room / std::max(1, term.width), tallest / std::max(1, term.height)});
  }
  // The first "=" stands clear of the name over it, and so do the "="s
  // that start the lines after.
  const double overhang = terms_.size() > 1 ? terms_[1].before.overhang : 0;
  indent_ = std::min(TermWidth(0) + overhang, available / 2);
}

std::vector<std::int32_t> TProofChain::ShrunkTerms() const {
  std::vector<std::int32_t> steps;
  for (const TTerm& term : terms_)
    if (term.scale < 1) steps.push_back(term.step);
  return steps;
}

void TProofChain::BreakLines(const TExportOptions& options, double available) {
  std::vector<std::vector<TPlacement>> lines;
  double x = 0;
  for (std::size_t t = 0; t < terms_.size(); ++t) {
    const double relation = t > 0 ? terms_[t].before.width : 0;
    const double overhang = t > 0 ? terms_[t].before.overhang : 0;
    const bool full = options.stepsPerLine > 0
                          ? !lines.empty() && lines.back().size() >= static_cast<std::size_t>(options.stepsPerLine)
                          : !lines.empty() && !lines.back().empty() && x + overhang + relation + TermWidth(t) > available;
    if (lines.empty() || full) {
      lines.emplace_back();
      if (t > 0) x = indent_;
    } else {
      x += overhang;
    }
    const double item = relation + TermWidth(t);
    lines.back().push_back({t, x, x + relation});
    x += item;
    width_ = std::max(width_, x);
  }
  // A fixed number of terms per line: the widest line decides one scale.
  if (options.stepsPerLine > 0) scale_ = std::min(1.0, available / std::max(1.0, width_));
  width_ *= scale_;
  for (std::vector<TPlacement>& items : lines) {
    TLine line;
    double above = 0, below = 0;
    for (const TPlacement& placed : items) {
      const TTerm& term = terms_[placed.term];
      const double axis = term.axis * term.scale;
      above = std::max(above, axis);
      below = std::max(below, term.height * term.scale - axis);
      if (placed.term > 0) {
        above = std::max<double>(above, term.before.above);
        below = std::max<double>(below, term.before.below);
      }
    }
    line.items = std::move(items);
    line.axis = above;
    line.height = above + below;
    lines_.push_back(std::move(line));
  }
}

void TProofChain::DrawRelation(std::size_t t, TCanvas& target, TPoint at) const {
  const TRelation& relation = terms_[t].before;
  canvas_.SetTarget(&target);
  canvas_.SetBrushColor(kBlack);
  UseFont(canvas_, kSignFont, kSignSize);
  const std::string sign = relation.elided ? kElidedSign : kSign;
  const std::int32_t signWidth = canvas_.TextWidth(sign);
  const std::int32_t signHeight = canvas_.TextHeight(sign);
  const std::int32_t signTop = at.y + static_cast<std::int32_t>(kSignAxis) - canvas_.TextAscent(sign);
  const std::int32_t signX = at.x + kRelationPad;
  const std::int32_t centre = signX + signWidth / 2;
  canvas_.BrushText({signX - signHeight, signTop - signHeight, signX + signWidth + signHeight, signTop + 2 * signHeight},
                    signX, signTop, sign);
  UseFont(canvas_, canvas_.PaperStyle()->nameFont, kNameSize);
  const std::int32_t lineHeight = canvas_.TextHeight("=");
  const auto lift = static_cast<std::int32_t>(kSignReach + kNameLift);
  const auto text = [&](const std::string& line, std::int32_t y) {
    const std::int32_t width = canvas_.TextWidth(line);
    canvas_.BrushText({centre - width, y - lineHeight, centre + width, y + 2 * lineHeight}, centre - width / 2, y, line);
  };
  std::int32_t y = at.y - lift - lineHeight * static_cast<std::int32_t>(relation.name.size());
  for (const std::string& line : relation.name) {
    text(line, y);
    y += lineHeight;
  }
  if (!relation.number.empty()) text(relation.number, at.y + lift);
  canvas_.SetTarget(nullptr);
}
