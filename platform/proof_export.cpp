#include "platform/proof_export.h"

#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "drawing/paper_canvas.h"
#include "files/file_extension.h"
#include "platform/paper_drawing.h"
#include "platform/svg_canvas.h"
#include "platform/qt_canvas.h"
#include "platform/tikz_canvas.h"
#include "print/print_job.h"

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kPixelsPerPoint = kDotsPerInch / 72.0;
constexpr double kPageMarginPoints = 72 / 2.54 * 2.5;  // 2.5 cm all round
constexpr double kCropMarginPoints = 2;                // round a cropped chain
constexpr QSizeF kA4Points(595.28, 841.89);

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Paper pixels in the em of a 10 pt document, whose layout unit is 1.4 em.
std::string Ems(std::int32_t pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3fem", 1.4 * pixels / kLayoutScale);
  return text;
}

double PointsPerPaperPixel() { return PointsPerPixel(TProofChain::kUnitPoints); }

TPaperDrawing TermDrawing(const TPaperPicture& picture, std::int32_t stroke) {
  return {picture.Width(), picture.Height(), stroke, [&picture](TCanvas& target) { picture.Draw(target, {0, 0}); },
          picture.Axis()};
}

// The bytes gathered whole, for ExportBytes.
class TStringSink final : public TByteSink {
 public:
  explicit TStringSink(std::string& bytes) : bytes_(bytes) {}
  bool Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }

 private:
  std::string& bytes_;
};

// A device that passes what a Qt writer writes on to a sink.
class TSinkDevice final : public QIODevice {
 public:
  explicit TSinkDevice(TByteSink& sink) : sink_(sink) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return sink_.Write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
  }

 private:
  TByteSink& sink_;
};

// TeX -----------------------------------------------------------------------

// The chain's macros: a term, then each "=" with the term after it, as
// boxes that TeX breaks into lines at \linewidth; a continued line starts
// under the first line's "=", and a term too wide for a line is the one
// thing made smaller.
constexpr char kChainMacros[] = R"(\makeatletter
\providecommand\vantikpad{0.3em}%
% #1 the room, #2 a term: the term, made smaller where it would not fit.
\providecommand\vantikfit[2]{\setbox\z@\hbox{#2}\ifdim\wd\z@>#1\relax\resizebox{#1}{!}{\box\z@}\else\box\z@\fi}%
% #1 the sign, #2 the name over it, #3 the number under it, #4 its label.
\providecommand\vantikequals[4]{\setbox\tw@\hbox{\footnotesize#2}\setbox4\hbox{\footnotesize#3}%
  \setbox6\hbox{#1}\dimen@\wd\tw@\ifdim\wd4>\dimen@\dimen@\wd4\fi%
  \advance\dimen@-\wd6\divide\dimen@\tw@\advance\dimen@-\vantikpad\ifdim\dimen@<\z@\dimen@\z@\fi%
  \hbox{\kern\vantikpad$\mathop{\kern\z@\copy6}\limits^{\vbox{\hbox to\wd6{\hss\box\tw@\hss}\kern1.5pt}}%
  _{\vbox{\kern1.5pt\hbox to\wd6{\hss\box4\hss}}}$%
  #4\kern\vantikpad\kern\dimen@}}
\providecommand\vantiklabel[2]{\def\@currentlabel{#1}\label{#2}}
% #1 a relation, #2 the term after it: never apart.
\providecommand\vantikitem[2]{\setbox\tw@\hbox{#1}\dimen@\linewidth\advance\dimen@-\vantikindent%
  \advance\dimen@-\wd\tw@\hbox{\box\tw@\vantikfit{\dimen@}{#2}}}
\makeatother
)";

std::string TexSign(const TProofChain::TRelation& relation) { return relation.elided ? "$=$...$=$" : "$=$"; }

std::string TexName(const TProofChain::TRelation& relation, TTexEngine engine) {
  if (relation.name.empty()) return {};
  if (relation.name.size() == 1) return TexEscape(relation.name[0], engine);
  std::string lines;
  for (const std::string& line : relation.name) lines += (lines.empty() ? "" : "\\\\") + TexEscape(line, engine);
  return "\\shortstack{" + lines + "}";
}

// A term's picture, at the chain's scale.
std::string TexTerm(const TProofChain& chain, std::size_t t, const TPaperStyle& style, TTexEngine engine) {
  std::string picture = PaperTikz(TermDrawing(*chain.Picture(t), style.stroke), style, engine);
  // No line's end may stand between the boxes as a space.
  picture.back() = '%';
  picture += '\n';
  if (chain.Scale() >= 1) return picture;
  return "\\scalebox{" + Fixed(chain.Scale()) + "}{" + picture + "}";
}

bool TexChain(const TProofChain& chain, const TExportRequest& request, const TPaperStyle& style, TByteSink& out) {
  const TTexEngine engine = request.engine;
  if (chain.Terms().empty()) return true;
  std::string body;
  body += "\\par\\begingroup\n";
  // The first term, and the room the name over the first "=" takes left
  // of it: the continued lines start as far in.
  const std::int32_t overhang = chain.Terms().size() > 1 ? chain.Terms()[1].before.overhang : 0;
  body += "\\setbox0\\hbox{\\vantikfit{\\linewidth}{%\n" + TexTerm(chain, 0, style, engine) + "}" +
          (overhang > 0 ? "\\kern" + Ems(overhang) : "") + "}%\n";
  body += "\\dimen0=\\wd0 \\ifdim\\dimen0>.5\\linewidth \\dimen0=.5\\linewidth \\fi\n"
          "\\edef\\vantikindent{\\the\\dimen0}%\n"
          "\\baselineskip=0pt \\lineskiplimit=0pt \\lineskip=.7em\n"
          "\\noindent\\hangindent=\\vantikindent \\hangafter=1\n"
          "\\rightskip=0pt plus 1fil \\parfillskip=0pt plus 1fil\n"
          "\\box0%\n";
  const std::int32_t perLine = request.options.stepsPerLine;
  for (std::size_t t = 1; t < chain.Terms().size(); ++t) {
    const TProofChain::TTerm& term = chain.Terms()[t];
    const TProofChain::TRelation& relation = term.before;
    // With a fixed number of terms per line, TeX breaks there and nowhere else.
    const char* breakHere = perLine <= 0                   ? "\\penalty0"
                            : t % static_cast<std::size_t>(perLine) == 0 ? "\\penalty-10000"
                                                                         : "\\penalty10000";
    const std::string label = relation.number.empty()
                                  ? ""
                                  : "\\vantiklabel{" + std::to_string(term.step) + "}{" + request.labelPrefix + ":" +
                                        std::to_string(term.step) + "}";
    std::string equals = "\\vantikequals{" + TexSign(relation) + "}{" + TexName(relation, engine) + "}{" +
                         relation.number + "}{" + label + "}";
    if (chain.Scale() < 1) equals = "\\scalebox{" + Fixed(chain.Scale()) + "}{" + equals + "}";
    // The room its name takes left of "=", which a line's start does not keep.
    const std::string overhang = t > 1 && relation.overhang > 0 ? "\\kern" + Ems(relation.overhang) + " " : "";
    // Written a term at a time: the document is never held whole.
    if (!out.Write(body)) return false;
    body = std::string(breakHere) + "%\n" + overhang + "\\vantikitem{" + equals + "}{%\n" +
           TexTerm(chain, t, style, engine) + "}%\n";
  }
  return out.Write(body + "\\par\\endgroup\n");
}

// What a document for the engine needs before the pictures.
std::string TexFonts(TTexEngine engine) {
  if (engine == TTexEngine::kPdfLatex) return "\\usepackage[T1]{fontenc}\n\\usepackage{lmodern}\n";
  // Noto Serif, and for what it lacks the Noto fonts of CJK, mathematics,
  // symbols and emoji.
  return "\\usepackage{fontspec}\n"
         "\\directlua{luaotfload.add_fallback(\"vantikfallback\", {\"Noto Serif CJK SC:mode=harf;\", "
         "\"Noto Sans Math:mode=harf;\", \"Noto Sans Symbols:mode=harf;\", \"Noto Sans Symbols2:mode=harf;\", "
         "\"Noto Color Emoji:mode=harf;\"})}\n"
         "\\setmainfont{Noto Serif}[RawFeature={fallback=vantikfallback}]\n";
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool TexDocument(const TProofChain& chain, const TExportRequest& request, const TPaperStyle& style, TByteSink& out) {
  const std::string head = PaperTikzStyles(style) + kChainMacros;
  const std::string fonts = TexFonts(request.engine);
  if (request.fragment)
    return out.Write("% Preamble: " + OneLine(fonts) + " \\usepackage{tikz}\n" +
                     (request.engine == TTexEngine::kLuaLatex ? "% Set by lualatex.\n" : "") + head) &&
           TexChain(chain, request, style, out);
  // The page fits the width asked for.
  const double width = chain.WidthPoints();
  const double paper = std::max(kA4Points.width(), width + 2 * kPageMarginPoints);
  const std::string page = paper > kA4Points.width() ? "paperwidth=" + Fixed(paper) + "bp,paperheight=" +
                                                           Fixed(kA4Points.height()) + "bp"
                                                     : "a4paper";
  return out.Write("\\documentclass{article}\n"
                   "\\usepackage[" + page + ",textwidth=" + Fixed(width) + "bp]{geometry}\n" + fonts +
                   "\\usepackage{tikz}\n"
                   "\\pagestyle{empty}\n"
                   "\\begin{document}\n" + head) &&
         TexChain(chain, request, style, out) && out.Write("\\end{document}\n");
}

// Qt -----------------------------------------------------------------------

// Where a relation or a term of the chain goes: a term's top-left corner,
// a relation's start on its axis, in big points, and its big points per
// paper pixel.
struct TPlaced {
  bool relation = false;
  std::size_t term = 0;
  double x = 0, y = 0;
  double pointsPerPixel = 0;
};

// Walks the lines of the chain, each line's top at y big points and its
// left at `left`; room may move y to a new page, or fail.
bool WalkChain(const TProofChain& chain, double left, double top, const std::function<bool(double& y, double height)>& room,
               const std::function<void(const TPlaced&)>& place) {
  const double k = PointsPerPaperPixel() * chain.Scale();
  double y = top;
  for (const TProofChain::TLine& line : chain.Lines()) {
    if (!room(y, line.height * k)) return false;
    const double axis = y + line.axis * k;
    for (const TProofChain::TPlacement& placed : line.items) {
      const TProofChain::TTerm& term = chain.Terms()[placed.term];
      if (placed.term > 0) place({true, placed.term, left + placed.relationX * k, axis, k});
      place({false, placed.term, left + placed.termX * k, axis - term.axis * term.scale * k, k * term.scale});
    }
    y += (line.height + chain.LineGap()) * k;
  }
  return true;
}

// Through the painter, at 96 dpi.
void PaintPlaced(QPainter& painter, const TProofChain& chain, std::int32_t stroke, const TPlaced& placed) {
  painter.save();
  painter.translate(placed.x * kPixelsPerPoint, placed.y * kPixelsPerPoint);
  const double unitPoints = placed.pointsPerPixel * kLayoutScale;
  const std::size_t t = placed.term;
  if (placed.relation) {
    PaintPaper(painter, {0, 0, stroke, [&chain, t](TCanvas& target) { chain.DrawRelation(t, target, {0, 0}); }},
               unitPoints);
  } else {
    const std::unique_ptr<TPaperPicture> picture = chain.Picture(t);
    PaintPaper(painter, TermDrawing(*picture, stroke), unitPoints);
  }
  painter.restore();
}

double ChainHeightPoints(const TProofChain& chain) {
  double height = 0;
  for (std::size_t i = 0; i < chain.Lines().size(); ++i)
    height += chain.Lines()[i].height + (i > 0 ? chain.LineGap() : 0);
  return height * PointsPerPaperPixel() * chain.Scale();
}

double ChainWidthPoints(const TProofChain& chain) { return chain.Width() * PointsPerPaperPixel(); }

// A4 pages, the lines flowing down the text area of the given width; or,
// cropped, one page as large as the chain and a small margin. QPdfWriter
// writes each page out as it ends.
bool WritePdf(const TProofChain& chain, std::int32_t stroke, const TExportRequest& request, TByteSink& out) {
  TSinkDevice device(out);
  if (!device.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&device);
  pdf.setResolution(kDotsPerInch);
  const bool crop = request.crop;
  const double margin = crop ? kCropMarginPoints : kPageMarginPoints;
  const double pageWidth = crop ? ChainWidthPoints(chain) + 2 * margin
                                : std::max(kA4Points.width(), chain.WidthPoints() + 2 * margin);
  const double pageHeight = crop ? ChainHeightPoints(chain) + 2 * margin : kA4Points.height();
  pdf.setPageSize(QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromStdString(request.title));
  pdf.setCreator(QStringLiteral("Vantik2"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const double left = crop ? margin : (pageWidth - chain.WidthPoints()) / 2;
  const double bottom = pageHeight - margin;
  bool first = true;
  const bool painted = WalkChain(
      chain, left, margin,
      [&](double& y, double height) {
        const bool newPage = !first && !crop && y + height > bottom;
        first = false;
        if (!newPage) return true;
        y = margin;
        return pdf.newPage();
      },
      [&](const TPlaced& placed) { PaintPlaced(painter, chain, stroke, placed); });
  return painter.end() && painted;
}

// One picture as large as the chain, written as it is drawn.
bool WriteSvg(const TProofChain& chain, std::int32_t stroke, TByteSink& out) {
  TSvgCanvas svg(out, std::max(1.0, ChainWidthPoints(chain)), std::max(1.0, ChainHeightPoints(chain)), stroke,
                 "Vantik2", "A proof drawn by Vantik2");
  WalkChain(
      chain, 0, 0, [](double&, double) { return true; },
      [&](const TPlaced& placed) {
        svg.Place(placed.x, placed.y, placed.pointsPerPixel);
        if (placed.relation)
          chain.DrawRelation(placed.term, svg, {0, 0});
        else
          chain.Picture(placed.term)->Draw(svg, {0, 0});
      });
  return svg.Finish();
}

// The paper style of an export: LuaLaTeX's fonts for a .tex set by it,
// and the shading asked for.
TPaperStyle ExportStyle(const TExportRequest& request, TExportFormat format) {
  TPaperStyle style = format == TExportFormat::kTex && request.engine == TTexEngine::kLuaLatex ? LuaLatexPaperStyle()
                                                                                              : TPaperStyle{};
  style.shading = request.shade;
  return style;
}

bool WriteExport(const TProof& proof, const TExportRequest& request, TExportFormat format, TByteSink& out,
                 std::vector<std::int32_t>* shrunk) {
  TQtCanvas metrics;
  const TPaperStyle style = ExportStyle(request, format);
  TPaperCanvas canvas(metrics, style);
  const TProofChain chain(canvas, proof, request.options);
  if (shrunk) *shrunk = chain.ShrunkTerms();
  switch (format) {
    case TExportFormat::kTex: return TexDocument(chain, request, style, out);
    case TExportFormat::kPdf: return WritePdf(chain, style.stroke, request, out);
    case TExportFormat::kSvg: return WriteSvg(chain, style.stroke, out);
    case TExportFormat::kUnknown: break;
  }
  return false;
}

}  // namespace

TExportFormat ExportFormatOf(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension == "tex") return TExportFormat::kTex;
  if (extension == "pdf") return TExportFormat::kPdf;
  if (extension == "svg") return TExportFormat::kSvg;
  return TExportFormat::kUnknown;
}

QImage ExportPreview(const TProof& proof, const TExportRequest& request, TExportFormat format) {
  constexpr double kSharpness = 2;
  TQtCanvas metrics;
  const TPaperStyle style = ExportStyle(request, format);
  TPaperCanvas canvas(metrics, style);
  const TProofChain chain(canvas, proof, request.options);
  if (chain.Lines().empty()) return {};
  const TProofChain::TLine& line = chain.Lines().front();
  const double k = PointsPerPaperPixel() * chain.Scale() * kPixelsPerPoint * kSharpness;
  const TProofChain::TPlacement& last = line.items.back();
  const double width = last.termX + chain.Terms()[last.term].width * chain.Terms()[last.term].scale;
  QImage image(std::max(1, static_cast<int>(std::ceil(width * k))), std::max(1, static_cast<int>(std::ceil(line.height * k))),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(kSharpness, kSharpness);
  bool first = true;
  WalkChain(
      chain, 0, 0, [&](double&, double) { return std::exchange(first, false); },
      [&](const TPlaced& placed) { PaintPlaced(painter, chain, style.stroke, placed); });
  painter.end();
  return image;
}

bool ExportBytes(const TProof& proof, const TExportRequest& request, TExportFormat format, std::string& bytes,
                 std::vector<std::int32_t>* shrunk) {
  bytes.clear();
  TStringSink sink(bytes);
  return WriteExport(proof, request, format, sink, shrunk);
}

std::string LabelPrefixOf(const std::string& path) {
  std::string prefix;
  for (const char c : std::filesystem::path(path).stem().string())
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') prefix += c;
  return prefix.empty() ? "step" : prefix;
}

std::optional<std::string> NothingToExport(const TProof& proof, const TExportOptions& options) {
  if (options.selection && !AnyKeyStep(proof)) return "the proof has no key steps";
  return std::nullopt;
}

TWriteResult ExportProof(const TProof& proof, const TExportRequest& request, TExportFormat format, const std::string& path,
                         std::vector<std::int32_t>* shrunk) {
  if (const auto nothing = NothingToExport(proof, request.options)) return {0, *nothing};
  return ReplaceFileStreamed(
      path, [&](TByteSink& sink) { return WriteExport(proof, request, format, sink, shrunk); },
      "the proof could not be drawn");
}
