// Exporting a 100-step proof to PDF beside printing it with print, and the
// paper style's layout of a 200-column term beside the screen's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <filesystem>

#include "drawing/term_layout.h"
#include "model/grid.h"
#include "drawing/paper_canvas.h"
#include "drawing/paper_picture.h"
#include "platform/print_dialogs.h"
#include "print/print_job.h"
#include "platform/proof_export.h"
#include "bench/qt_bench_main.h"
#include "platform/qt_canvas.h"
#include "platform/qt_print_target.h"
#include "bench/wide_term.h"

namespace {

constexpr int kSteps = 100;

const char* const kTerms[] = {
    "<-.-[t].>-", "-.x.-", "<.>", "-<.>-", "!-.-", "x-.-x", "-[f].-[g]", "<-.-x.->", "n-.>", "!<.>",
};

// A new proof already has its step 0, so the loop pushes 99 more to reach kSteps. The terms are
// taken from kTerms in turn and do not follow from one another by the rules named; the proof is
// material for output, not for checking.
std::unique_ptr<TProof> MakeProof() {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(kTerms[0]);
  for (int i = 1; i < kSteps; ++i) {
    auto step = std::make_unique<TStep>();
    step->grid->Parse(kTerms[i % 10]);
    // Every seventh step gets rule 1, the others 3 to 63: step 7 gets 1, step 8 gets 11, step 60
    // gets 63 and step 61 wraps round to 3. All fit in the int8_t.
    step->rule = static_cast<std::int8_t>(i % 7 == 0 ? 1 : 3 + i % 61);
    // The numbered comments differ from step to step, while the rest share one text.
    step->comment = i % 7 == 0 ? "induction hypothesis " + std::to_string(i) : "rule";
    step->region = {0, 1, 0, 1};
    proof->PushStep(std::move(step));
  }
  return proof;
}

// The process id in the name keeps two runs at the same time from writing to one file.
std::string TempFile(const char* name, const char* extension) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + extension)).string();
}

// Discards the range and status, and never cancels, so each print job runs to its last page.
class TSilentProgress : public TPrintProgress {
 public:
  void SetRange(std::int32_t) override {}
  void SetStatus(const std::string&, std::int32_t) override {}
  bool Cancelled() const override { return false; }
};

void BM_PrintProofToPdf(benchmark::State& state) {
  const std::unique_ptr<TProof> proof = MakeProof();
  const QString path = QString::fromStdString(TempFile("vantik-bench-print-", ".pdf"));
  for (auto _ : state) {
    // Printer and target are made anew on each pass, so their setup and teardown count in the
    // time, as does writing the file. The target is declared after the printer it draws on, so it
    // goes first.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, path);
    TQtPrintTarget target(printer);
    TSilentProgress progress;
    PrintProof(target, progress, *proof, "bench.eq", TPrintOptions{});
  }
  QFile::remove(path);
}
BENCHMARK(BM_PrintProofToPdf)->Unit(benchmark::kMillisecond);

void BM_ExportProofToPdf(benchmark::State& state) {
  const std::unique_ptr<TProof> proof = MakeProof();
  const std::string path = TempFile("vantik-bench-export-", ".pdf");
  for (auto _ : state) {
    // The path is the same on every pass, so each export after the first meets the file left by
    // the one before.
    const TWriteResult written = ExportProof(*proof, TExportRequest{}, TExportFormat::kPdf, path);
    if (!written.Ok()) state.SkipWithError(written.reason.c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportProofToPdf)->Unit(benchmark::kMillisecond);

// The text is built in memory and no file is written, so unlike the PDF runs this leaves the disk
// out.
void BM_ExportProofToTex(benchmark::State& state) {
  const std::unique_ptr<TProof> proof = MakeProof();
  for (auto _ : state) {
    std::string bytes;
    ExportBytes(*proof, TExportRequest{}, TExportFormat::kTex, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ExportProofToTex)->Unit(benchmark::kMillisecond);

void BM_ScreenLayout(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  TQtCanvas canvas;
  for (auto _ : state) {
    // Grid and canvas are set up once before the loop; the time is that of the layout alone, and
    // reading a row keeps its result in use.
    const TTermLayout layout(grid, canvas);
    benchmark::DoNotOptimize(layout.Row(100));
  }
}
BENCHMARK(BM_ScreenLayout)->Unit(benchmark::kMillisecond);

void BM_PaperLayout(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  TQtCanvas metrics;
  // The paper canvas is built over the Qt canvas, which is declared first and so outlives it.
  TPaperCanvas canvas(metrics);
  for (auto _ : state) {
    const TTermLayout layout(grid, canvas);
    benchmark::DoNotOptimize(layout.Row(100));
  }
}
BENCHMARK(BM_PaperLayout)->Unit(benchmark::kMillisecond);

// The layout with what the paper picture adds: compaction and the ink pass.
void BM_PaperPicture(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  TQtCanvas metrics;
  TPaperCanvas canvas(metrics);
  for (auto _ : state) {
    const TPaperPicture picture(canvas, grid, nullptr, true);
    benchmark::DoNotOptimize(picture.Width());
  }
}
BENCHMARK(BM_PaperPicture)->Unit(benchmark::kMillisecond);

}  // namespace

// Nothing here opens a widget, so QGuiApplication is enough; Qt needs it for fonts and printing.
int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
