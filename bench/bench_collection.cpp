// The collection window with 10,000 proof files: adding them all through
// one Open dialog, and closing them all at once. Both should grow with the
// number of entries, not with its square.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "FMULT/file_list.h"
#include "FMULT/multiple_form.h"
#include "bench/qt_bench_main.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "platform/shell.h"

namespace {

// Stands in for the platform's shell: Open reports success at once and starts nothing, and it
// leaves the error text and the late-failure callback untouched.
class TNoShell : public TShell {
 public:
  bool Open(const QString&, QString&, TLateFailure) override { return true; }
};

// The proof files, written once for all runs.
const QStringList& ProofFiles(int count) {
  // Both statics last until the program ends, so a later call writes just the files still lacking:
  // asked for 1,000 after 100, it adds p100.eq to p999.eq. The folder is removed with its contents
  // at exit.
  static QTemporaryDir folder;
  static QStringList files;
  while (files.size() < count) {
    const QString path = folder.filePath(QStringLiteral("p%1.eq").arg(files.size()));
    QFile file(path);
    // A failed write returns the list short, which the entry count in BM_AddFiles then reports.
    if (!file.open(QIODevice::WriteOnly) || file.write("1\n0 1 0\nstart\n-\n") < 0) return files;
    files << path;
  }
  return files;
}

// The form is declared last because it is built from the members above it; being destroyed first,
// it never outlives them.
struct Collection {
  QWidget editor;
  TScriptedDialogs dialogs;
  TNoShell shell;
  TScriptedPrintDialogs printDialogs;
  TMultipleForm form{&editor, {dialogs, shell, printDialogs}, [](const QString&) { return true; }};
};

void BM_AddFiles(benchmark::State& state) {
  const QStringList& files = ProofFiles(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto collection = std::make_unique<Collection>();
    state.ResumeTiming();
    // The shared list may be longer than this run needs: after a run of 10,000, one of 100 must
    // take just the first 100.
    collection->form.AddDialogFiles(files.mid(0, static_cast<int>(state.range(0))));
    state.PauseTiming();
    if (collection->form.Entries().size() != state.range(0)) state.SkipWithError("not all files were added");
    // Destroying the window stays untimed; the clock must run again before the loop's next turn,
    // which expects a running timer.
    collection.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddFiles)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CloseAll(benchmark::State& state) {
  const QStringList& files = ProofFiles(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto collection = std::make_unique<Collection>();
    collection->form.AddDialogFiles(files.mid(0, static_cast<int>(state.range(0))));
    // The selection is made while the clock is stopped, so the close alone is measured.
    collection->form.FileList()->selectAll();
    state.ResumeTiming();
    collection->form.FileCloseClick();
    state.PauseTiming();
    if (!collection->form.Entries().isEmpty()) state.SkipWithError("entries were left");
    collection.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CloseAll)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
