// Printing a collection of 100 proofs of 50 steps to PDF, beside Qt writing
// the same primitives to a PDF directly; and the axiom listing of the same
// collection read from files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <filesystem>
#include <variant>

#include "files/proof_file.h"
#include "print/axiom_listing.h"
#include "drawing/canvas.h"
#include "platform/locale_compare.h"
#include "platform/print_dialogs.h"
#include "print/print_job.h"
#include "bench/qt_bench_main.h"
#include "platform/qt_print_target.h"

namespace {

// Builds the same 100 proofs for three benchmarks and times what printing or listing them costs.
// One runs PrintCollection straight into a PDF printer. The floor runs that job once, untimed,
// through a tap that forwards each drawing call and keeps it as an op, then times the playing of
// those ops onto a bare QPainter. The listing benchmark first saves the proofs to a temporary
// folder, so that only AxiomListing itself is timed.
constexpr int kProofs = 100;
constexpr int kSteps = 50;

const char* const kTerms[] = {
    "<-.-[t].>-", "-.x.-", "<.>", "-<.>-", "!-.-", "x-.-x", "-[f].-[g]", "<-.-x.->", "n-.>", "!<.>",
};

// Fills the step a new proof already holds, then pushes 49 more. The seed shifts where the cycle
// of ten terms starts, so neighbouring proofs differ.
std::unique_ptr<TProof> MakeProof(int seed) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(kTerms[seed % 10]);
  proof->Step(0)->key = true;
  for (int i = 1; i < kSteps; ++i) {
    auto step = std::make_unique<TStep>();
    step->grid->Parse(kTerms[(seed + i) % 10]);
    // Every seventh step gets rule 1; the others spread over 3 to 63, which fits the int8_t. With
    // seed 2 and i 5 the rule is 3 + 7 % 61 = 10, and the comment reads "rule 10".
    step->rule = static_cast<std::int8_t>(i % 7 == 0 ? 1 : 3 + (seed + i) % 61);
    step->comment = i % 7 == 0 ? "induction hypothesis " + std::to_string(i) : "rule " + std::to_string(step->rule);
    step->key = i % 3 == 0;
    step->region = {0, 1, 0, 1};
    proof->PushStep(std::move(step));
  }
  return proof;
}

std::vector<TCollectionEntry> MakeCollection() {
  std::vector<TCollectionEntry> entries;
  for (int p = 0; p < kProofs; ++p) {
    // A break entry, which has no proof, goes before proofs 10, 20 and so on to 90, making 109
    // entries; code that walks the list must test the pointer.
    if (p > 0 && p % 10 == 0) entries.push_back({kBreakEntry, nullptr, {}});
    entries.push_back({"/bench/proof" + std::to_string(p) + ".eq", MakeProof(p), {}});
  }
  return entries;
}

class TSilentProgress : public TPrintProgress {
 public:
  void SetRange(std::int32_t) override {}
  void SetStatus(const std::string&, std::int32_t) override {}
  bool Cancelled() const override { return false; }
};

std::string TempPdf(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".pdf")).string();
}

void BM_PrintCollectionToPdf(benchmark::State& state) {
  std::vector<TCollectionEntry> entries = MakeCollection();
  const QString path = QString::fromStdString(TempPdf("vantik-bench-print-"));
  for (auto _ : state) {
    // Printer and target are made anew in each pass, so their set-up and closing are timed, while
    // the proofs are built once. Each pass writes to the same path, so the size read below is that
    // of the last PDF.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, path);
    TQtPrintTarget target(printer);
    TSilentProgress progress;
    PrintCollection(target, progress, entries, TPrintOptions{});
  }
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
  QFile::remove(path);
}
BENCHMARK(BM_PrintCollectionToPdf)->Unit(benchmark::kMillisecond);

// The primitives of a print job, written down once through a canvas.
struct TFontOp { std::string name; std::int32_t size; std::int32_t height; };
struct TPenOp { TColor color; };
struct TBrushOp { TColor color; };
struct TLineOp { TPoint from, to; };
struct TPolygonOp { std::vector<TPoint> points; };
struct TEllipseOp { TRect bounds; };
struct TFillOp { TRect rect; };
struct TTextOp { TRect clip; TPoint at; std::string text; bool boxed; };
struct TPageOp {};
using TOp = std::variant<TFontOp, TPenOp, TBrushOp, TLineOp, TPolygonOp, TEllipseOp, TFillOp, TTextOp, TPageOp>;

// A canvas that measures on the printer's canvas and writes down what is
// drawn, so that the floor draws exactly the same.
class TTapCanvas : public TCanvas {
 public:
  explicit TTapCanvas(TCanvas& inner) : inner_(inner) {}
  // A font op holds the whole font state, not just the part that changed, so the replay can apply
  // it without looking back.
  void SetFontName(std::string_view name) override { inner_.SetFontName(name); font_.name = name; ops.push_back(font_); }
  // Height goes back to 0 so that the replay takes the point size; after SetFontHeight the size is
  // still there, but a nonzero height wins.
  void SetFontSize(std::int32_t points) override { inner_.SetFontSize(points); font_.size = points; font_.height = 0; ops.push_back(font_); }
  void SetFontHeight(std::int32_t pixels) override { inner_.SetFontHeight(pixels); font_.height = pixels; ops.push_back(font_); }
  // Leaves no op, as the replay colours text from the brush, or black when it is boxed.
  void SetFontColor(TColor color) override { inner_.SetFontColor(color); }
  std::int32_t TextWidth(std::string_view text) override { return inner_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return inner_.TextHeight(text); }
  void SetPenColor(TColor color) override { inner_.SetPenColor(color); ops.push_back(TPenOp{color}); }
  void SetBrushColor(TColor color) override { inner_.SetBrushColor(color); ops.push_back(TBrushOp{color}); }
  TColor BrushColor() const override { return inner_.BrushColor(); }
  void MoveTo(std::int32_t x, std::int32_t y) override { inner_.MoveTo(x, y); at_ = {x, y}; }
  // Each op carries both ends: MoveTo(0, 0), LineTo(5, 0), LineTo(5, 5) gives (0, 0)-(5, 0) and
  // (5, 0)-(5, 5).
  void LineTo(std::int32_t x, std::int32_t y) override { inner_.LineTo(x, y); ops.push_back(TLineOp{at_, {x, y}}); at_ = {x, y}; }
  void Polygon(std::span<const TPoint> points) override { inner_.Polygon(points); ops.push_back(TPolygonOp{{points.begin(), points.end()}}); }
  void Ellipse(const TRect& bounds) override { inner_.Ellipse(bounds); ops.push_back(TEllipseOp{bounds}); }
  void FillRect(const TRect& rect) override { inner_.FillRect(rect); ops.push_back(TFillOp{rect}); }
  void BrushText(const TRect& clip, std::int32_t x, std::int32_t y, std::string_view text) override {
    inner_.BrushText(clip, x, y, text);
    ops.push_back(TTextOp{clip, {x, y}, std::string(text), false});
  }
  void BoxedText(const TRect& rect, std::int32_t x, std::int32_t y, std::string_view text) override {
    inner_.BoxedText(rect, x, y, text);
    ops.push_back(TTextOp{rect, {x, y}, std::string(text), true});
  }
  std::vector<TOp> ops;

 private:
  TCanvas& inner_;
  TFontOp font_{"", 10, 0};
  TPoint at_;
};

class TTapTarget : public TPrintTarget {
 public:
  // Takes the inner canvas once and keeps a reference to it, so the inner target must outlive the
  // tap.
  explicit TTapTarget(TQtPrintTarget& inner) : inner_(inner), tap_(inner.Canvas()) {}
  TCanvas& Canvas() override { return tap_; }
  std::int32_t PageWidth() const override { return inner_.PageWidth(); }
  std::int32_t PageHeight() const override { return inner_.PageHeight(); }
  bool BeginDoc(const std::string& title) override { return inner_.BeginDoc(title); }
  // The page op joins the same list as the drawing, which keeps breaks in their place. BeginDoc
  // leaves no op, since a QPainter opened on a printer starts on the first page by itself.
  void NewPage() override { inner_.NewPage(); tap_.ops.push_back(TPageOp{}); }
  void EndDoc() override { inner_.EndDoc(); }
  void Abort() override { inner_.Abort(); }
  std::vector<TOp>& Ops() { return tap_.ops; }

 private:
  TQtPrintTarget& inner_;
  TTapCanvas tap_;
};

QColor ToQColor(TColor c) { return QColor(c.red, c.green, c.blue); }
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The floor: the recorded primitives straight onto a QPainter on a PDF printer.
void Replay(QPainter& painter, QPrinter& printer, const std::vector<TOp>& ops) {
  QFont font;
  QColor brush = Qt::white;
  for (const TOp& op : ops) {
    if (const auto* f = std::get_if<TFontOp>(&op)) {
      font.setFamily(QString::fromStdString(f->name));
      // A QFont holds either a pixel or a point size, and setting one drops the other.
      // setPixelSize needs a positive number, so a height of -40 becomes 40.
      if (f->height != 0) font.setPixelSize(std::abs(f->height));
      else font.setPointSize(f->size);
      painter.setFont(font);
    } else if (const auto* p = std::get_if<TPenOp>(&op)) {
      painter.setPen(ToQColor(p->color));
    } else if (const auto* b = std::get_if<TBrushOp>(&op)) {
      brush = ToQColor(b->color);
      painter.setBrush(brush);
    } else if (const auto* l = std::get_if<TLineOp>(&op)) {
      painter.drawLine(l->from.x, l->from.y, l->to.x, l->to.y);
    } else if (const auto* g = std::get_if<TPolygonOp>(&op)) {
      QPolygon polygon;
      for (const TPoint& point : g->points) polygon << QPoint(point.x, point.y);
      painter.drawPolygon(polygon);
    } else if (const auto* e = std::get_if<TEllipseOp>(&op)) {
      painter.drawEllipse(ToQRect(e->bounds));
    } else if (const auto* r = std::get_if<TFillOp>(&op)) {
      painter.fillRect(ToQRect(r->rect), brush);
    } else if (const auto* t = std::get_if<TTextOp>(&op)) {
      // Clip and pen change for this text only; without save and restore, later primitives would
      // be clipped and drawn in the text's colour.
      painter.save();
      painter.setClipRect(ToQRect(t->clip), Qt::IntersectClip);
      if (t->boxed) painter.fillRect(ToQRect(t->clip), brush);
      painter.setPen(t->boxed ? QColor(Qt::black) : brush);
      // The op holds the top of the text, but drawText wants the baseline: top 100 with ascent 30
      // draws at 130.
      painter.drawText(QPoint(t->at.x, t->at.y + painter.fontMetrics().ascent()), QString::fromStdString(t->text));
      painter.restore();
    } else {
      printer.newPage();
    }
  }
}

void BM_FloorQtPdfOfTheSamePrimitives(benchmark::State& state) {
  std::vector<TCollectionEntry> entries = MakeCollection();
  const QString path = QString::fromStdString(TempPdf("vantik-bench-floor-"));
  std::vector<TOp> ops;
  {
    // The recording run has its own scope, so its printer is gone before the timed loop writes to
    // the same path. The ops are moved out first, because they live in the tap.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, path);
    TQtPrintTarget inner(printer);
    TTapTarget tap(inner);
    TSilentProgress progress;
    PrintCollection(tap, progress, entries, TPrintOptions{});
    ops = std::move(tap.Ops());
  }
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, path);
    // Declared after the printer, so it is destroyed first and finishes the PDF while the printer
    // still exists, within the timed pass.
    QPainter painter(&printer);
    Replay(painter, printer, ops);
  }
  // Counts every op, so font, pen and brush changes and page breaks are included.
  state.counters["primitives"] = static_cast<double>(ops.size());
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
  QFile::remove(path);
}
BENCHMARK(BM_FloorQtPdfOfTheSamePrimitives)->Unit(benchmark::kMillisecond);

void BM_AxiomListing(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantik-bench-axioms-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<std::string> paths;
  for (const TCollectionEntry& entry : MakeCollection()) {
    if (!entry.proof) {
      paths.push_back(kBreakEntry);
      continue;
    }
    // Only the file name of the made-up path is kept: "/bench/proof7.eq" becomes proof7.eq in the
    // temporary folder. Breaks go into the list as they are, with no file written.
    paths.push_back((folder / std::filesystem::path(entry.path).filename()).string());
    SaveProofFile(*entry.proof, paths.back());
  }
  const TTextCompare compare = LocaleCompareIgnoringCase();
  for (auto _ : state) benchmark::DoNotOptimize(AxiomListing(paths, compare));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AxiomListing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
