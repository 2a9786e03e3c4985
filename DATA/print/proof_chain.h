#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/paper_picture.h"
#include "model/region.h"

class TPaperCanvas;
class TProof;

// What stands over each "=": the rule's short name ("A1"), its full name
// as the rule menu shows it, or nothing.
enum class TRuleNames { kShort, kFull, kNone };

struct TExportOptions {
  bool selection = false;         // key steps only, the others elided
  std::int32_t stepsPerLine = 0;  // terms per line; 0: as many as fit
  double widthCm = 16;            // the text width of an A4 article
  TRuleNames names = TRuleNames::kShort;
  bool numbers = false;           // each "=" numbered (1), (2), ... by the step after it
  // Where a lemma step's lemma is looked for, for the title over its "=":
  // the proof's own folder (of this file), then these folders.
  std::string proofPath;
  std::vector<std::string> lemmaFolders;
};

// A proof as a chain t0 = t1 = t2 ... in the paper style, set as a
// displayed equation: every "=" on the middle wire axis of the terms
// beside it, each carrying the name of the rule that made the term after
// it (a hand-made step its comment's first line, a lemma step its lemma's
// title where the lemma is found), each term the shade of
// the region the next rule rewrote. Lines break at the width; a continued
// line starts with its "=" under the first line's "=". One scale serves
// the chain: 1, or with a fixed number of terms per line whatever fits the
// widest line; a term too wide (or too tall) for any line is drawn smaller
// on its own. Lengths are the paper canvas's pixels at scale 1.
class TProofChain {
 public:
  // Big points per layout unit at scale 1, in a 10 pt document.
  static constexpr double kUnitPoints = 14;

  // Measures every shown term of the proof on the canvas; the canvas and
  // the proof must outlive the chain.
  TProofChain(TPaperCanvas& canvas, const TProof& proof, const TExportOptions& options);
  ~TProofChain();
  TProofChain(const TProofChain&) = delete;
  TProofChain& operator=(const TProofChain&) = delete;

  struct TRelation {
    std::vector<std::string> name;  // its lines, top first
    bool elided = false;
    std::string number;  // "(3)", or empty
    std::int32_t width = 0;  // from its start to the next term
    std::int32_t overhang = 0;  // of its name, either side: kept clear but at a line's start
    std::int32_t above = 0;  // ink above the axis
    std::int32_t below = 0;  // and below it
  };
  // A term is measured once and laid out again to be drawn, so that the
  // chain holds no term's layout: its memory stays that of one term.
  struct TTerm {
    const TGrid* grid = nullptr;  // the proof's
    std::unique_ptr<TSelection> shaded;
    std::int32_t width = 0, height = 0, axis = 0;  // its picture's
    TRelation before;       // unused on the first term
    std::int32_t step = 0;  // its step's number
    double scale = 1;       // its own, within the chain's
  };
  // Where one term, and the relation before it, stand on a line.
  struct TPlacement {
    std::size_t term = 0;
    double relationX = 0;  // where its relation starts (none for term 0)
    double termX = 0;
  };
  struct TLine {
    std::vector<TPlacement> items;
    double axis = 0;    // from its top
    double height = 0;  // its ink
  };

  const std::vector<TTerm>& Terms() const { return terms_; }
  // Term t's picture, laid out anew.
  std::unique_ptr<TPaperPicture> Picture(std::size_t t) const;
  const std::vector<TLine>& Lines() const { return lines_; }
  double Scale() const { return scale_; }
  // The widest line, at the chain's scale.
  double Width() const { return width_; }
  // The gap between two lines, at scale 1.
  std::int32_t LineGap() const;
  // Where continued lines start.
  double Indent() const { return indent_; }
  // The relation before term t at scale 1, its axis at `axis` of target
  // and its start at x.
  void DrawRelation(std::size_t t, TCanvas& target, TPoint at) const;
  // The width the lines were broken for, in big points.
  double WidthPoints() const { return widthPoints_; }
  // The terms drawn smaller to fit the width, by their step's number.
  std::vector<std::int32_t> ShrunkTerms() const;

 private:
  TRelation MakeRelation(const std::string& name, bool elided, std::int32_t step, bool numbered);
  double TermWidth(std::size_t t) const;
  void FitTerms(double available);
  void BreakLines(const TExportOptions& options, double available);

  TPaperCanvas& canvas_;
  std::vector<TTerm> terms_;
  std::vector<TLine> lines_;
  double widthPoints_ = 0;
  double scale_ = 1;
  double indent_ = 0;
  double width_ = 0;
};
