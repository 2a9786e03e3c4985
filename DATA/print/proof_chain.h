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

struct TExportOptions {
  bool selection = false;         // key steps only, the others elided
  std::int32_t stepsPerLine = 0;  // terms per line; 0: as many as fit
  double widthCm = 16;            // the text width of an A4 article
};

// A proof as a chain t0 = t1 = t2 ... in the paper style, broken into
// lines of the given width: each "=" carries the name of the rule that
// made the term after it (a hand-made step its comment's first line), each
// term the shade of the region the next rule rewrote. A continued line
// starts with its "=". Lengths are the paper canvas's pixels; a line too
// wide for the width, or taller than an A4 page's text, is drawn at a
// scale below 1.
class TProofChain {
 public:
  // Big points per layout unit at scale 1.
  static constexpr double kUnitPoints = 14;

  // Lays out every shown term of the proof on the canvas, which must
  // outlive the chain.
  TProofChain(TPaperCanvas& canvas, const TProof& proof, const TExportOptions& options);
  ~TProofChain();
  TProofChain(const TProofChain&) = delete;
  TProofChain& operator=(const TProofChain&) = delete;

  struct TLine {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t axis = 0;  // where the "=" and the middle of every term lie, from the top
    double scale = 1;
    std::size_t first = 0, end = 0;  // the terms it shows
  };
  const std::vector<TLine>& Lines() const { return lines_; }
  // The gap between two lines, at scale 1.
  std::int32_t LineGap() const;
  // Line i at scale 1, its top-left corner at `at` of target.
  void DrawLine(std::size_t i, TCanvas& target, TPoint at) const;
  // The width the lines were broken for, in big points.
  double WidthPoints() const { return widthPoints_; }

 private:
  struct TRelation {
    std::vector<std::string> name;  // its lines, top first
    bool elided = false;
    std::int32_t width = 0;
    std::int32_t above = 0;  // ink above the line's axis
  };
  struct TTerm {
    std::unique_ptr<TSelection> shaded;
    std::unique_ptr<TPaperPicture> picture;
    TRelation before;  // unused on the first term
  };

  TRelation MakeRelation(const std::string& name, bool elided);
  std::int32_t Above(std::size_t term, bool withRelation) const;
  std::int32_t Below(std::size_t term, bool withRelation) const;
  std::int32_t ItemWidth(std::size_t term, bool withRelation) const;
  void BreakLines(const TExportOptions& options);
  void DrawRelation(TCanvas& target, const TRelation& relation, std::int32_t x, std::int32_t axis) const;

  TPaperCanvas& canvas_;
  std::vector<TTerm> terms_;
  std::vector<TLine> lines_;
  double widthPoints_ = 0;
};
