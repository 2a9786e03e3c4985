// The step list on long proofs: opening one until its first step is shown,
// the marks of every step, and a keystroke while the marks are made.
// Targets: opening 10,000 steps within 1.5 x opening 10 plus reading the
// file; all 10,000 marks within 1 s on one core; a keystroke during the
// check within a quarter frame (4.2 ms). Each is run nine times; min and
// median are reported.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <string>

#include "files/proof_file.h"
#include "FMAIN/single_form.h"
#include "FMAIN/step_list_model.h"
#include "platform/file_names.h"
#include "tests/data/marks_ready.h"
#include "model/proof.h"
#include "bench/qt_bench_main.h"
#include "tests/doubles/scripted_dialogs.h"
#include "platform/shell.h"
#include "session/step_marks.h"
#include "rules/proof_check.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

class TNoShell : public TShell {
 public:
  bool Open(const QString&, QString&, TLateFailure) override { return true; }
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// <.> and -.- by turns, each step made by its rule; a last hand-made step
// holds a 200-column term with labels, to be typed at.
std::unique_ptr<TProof> LongProof(int steps, bool typedEnd) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse("<.>");
  for (int i = 1; i < steps; ++i) {
    TRegion region{0, 2, 0, 1};
    AppendRuleStep(*proof, i % 2 ? kRemoveForkJoinRule : kIntroduceForkJoinRule, region);
  }
  if (typedEnd) {
    TRegion region{0, 1, 0, 1};
    AppendRuleStep(*proof, kManualRule, region);
    std::string term;
    for (int c = 0; c < 200; ++c) term += std::string(c ? "." : "") + (c % 2 ? "[f]" : "<.>");
    proof->LastStep()->grid->Parse(term);
  }
  return proof;
}

QString WriteProof(const QTemporaryDir& folder, int steps, bool typedEnd) {
  const QString path = folder.filePath(QStringLiteral("long-%1.eq").arg(steps));
  if (!QFile::exists(path)) SaveProofFile(*LongProof(steps, typedEnd), FileNameToBytes(path));
  return path;
}

struct Editor {
  Editor() {
    editor.resize(1280, 800);
    editor.show();
    QApplication::processEvents();
    list = editor.findChild<QListView*>(QStringLiteral("StepList"));
  }
  // Whether the worker is still marking the steps.
  bool Checking() {
    QAbstractItemModel* model = list->model();
    const QVariant mark = model->data(model->index(model->rowCount() - 2, 0), TStepListModel::kMarkRole);
    return static_cast<TStepMark::Kind>(mark.toInt()) == TStepMark::Kind::kUnknown;
  }

  TScriptedDialogs dialogs;
  TNoShell shell;
  TSingleForm editor{TEditorServices{dialogs, shell, {}}, {}};
  QListView* list = nullptr;
};

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The file read into a proof, as the window reads it.
void BM_ReadProofFile(benchmark::State& state) {
  const std::string path = FileNameToBytes(WriteProof(Folder(), static_cast<int>(state.range(0)), false));
  for (auto _ : state) {
    TProof proof;
    benchmark::DoNotOptimize(LoadProofFile(proof, path));
  }
}
BENCHMARK(BM_ReadProofFile)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ReportAggregatesOnly();

// From the load into a new document until the window, list included, has
// painted the first step.
void BM_OpenProof(benchmark::State& state) {
  const QString path = WriteProof(Folder(), static_cast<int>(state.range(0)), false);
  Editor e;
  for (auto _ : state) {
    state.PauseTiming();
    e.editor.NewDocument();
    e.editor.repaint();
    state.ResumeTiming();
    e.editor.LoadFile(path);
    e.editor.repaint();
  }
  if (e.editor.Proof().StepCount() != state.range(0)) state.SkipWithError("the proof was not opened whole");
}
BENCHMARK(BM_OpenProof)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ReportAggregatesOnly();

// The proof as a window holds it once it has opened the file: its terms
// read as they are needed, its rule steps derived again by the check.
std::unique_ptr<TProof> OpenedProof(const std::string& bytes) {
  auto proof = std::make_unique<TProof>();
  TLoadReport report;
  if (!ReadProofFileText(*proof, bytes, report)) return nullptr;
  return proof;
}

std::string ProofBytes(int steps) {
  QFile file(WriteProof(Folder(), steps, false));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The check alone, on one thread, of a proof just opened.
void BM_CheckProof(benchmark::State& state) {
  const std::string bytes = ProofBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    const auto proof = OpenedProof(bytes);
    state.ResumeTiming();
    const TProofCheck check = CheckProof(*proof);
    if (!check.Holds() || check.rulesRun != state.range(0) - 1) state.SkipWithError("a step did not re-derive");
  }
}
BENCHMARK(BM_CheckProof)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ReportAggregatesOnly();

// Every mark of the same proof, made on the marks' one worker thread and
// taken as the window takes them.
void BM_MarksAll(benchmark::State& state) {
  const std::string bytes = ProofBytes(static_cast<int>(state.range(0)));
  TMarksReady ready;
  TStepMarks marks(ready.Call());
  std::unique_ptr<TProof> proof;
  for (auto _ : state) {
    state.PauseTiming();
    proof = OpenedProof(bytes);
    state.ResumeTiming();
    marks.StepsChanged(*proof, 0);
    if (!ready.TakeAll(marks)) state.SkipWithError("the worker fell silent");
  }
  for (int i = 1; i < marks.Count(); ++i)
    if (marks.Mark(i).kind != TStepMark::Kind::kDerives) state.SkipWithError("a step did not re-derive");
}
BENCHMARK(BM_MarksAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ReportAggregatesOnly();

// A key typed at the end of the last step's term while the marks of the
// 10,000 steps before it are being made: the keystroke, the frame it shows,
// and the events waiting then (marks handed back, the list repainted).
void BM_KeystrokeDuringCheck(benchmark::State& state) {
  const QString path = WriteProof(Folder(), 10000, true);
  Editor e;
  auto* ed = e.editor.findChild<QPlainTextEdit*>(QStringLiteral("Ed"));
  QWidget* paintBox = e.editor.findChild<QWidget*>(QStringLiteral("PaintBox"));
  const auto open = [&] {
    e.editor.LoadFile(path);
    e.editor.GoToStep(e.editor.Proof().StepCount() - 1);
    ed->setFocus();
    QTextCursor cursor = ed->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock);
    ed->setTextCursor(cursor);
  };
  open();
  bool type = true;
  std::int64_t duringCheck = 0;
  for (auto _ : state) {
    if (!e.Checking()) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
    QKeyEvent press(QEvent::KeyPress, type ? Qt::Key_Minus : Qt::Key_Backspace, Qt::NoModifier,
                    type ? QStringLiteral("-") : QString());
    QApplication::sendEvent(ed, &press);
    paintBox->repaint();
    QApplication::processEvents();
    duringCheck += e.Checking();
    type = !type;
  }
  state.counters["during_check"] = benchmark::Counter(static_cast<double>(duringCheck) / state.iterations());
}
BENCHMARK(BM_KeystrokeDuringCheck)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  // Settings the editor writes go to a folder of the run's own.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  return RunQtBenchmarks<QApplication>(argc, argv);
}
