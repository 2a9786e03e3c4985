// The editor's interactive paths on a wide term: one frame of a drag
// (hit-test, trace, invalidate, paint what changed), one keystroke in the
// equation editor (read back, layout, paint what changed) and one zoom step
// (rescale, scroll, paint).
// All must stay well inside a 16 ms frame. Opening a proof is measured up
// to its first step painted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <optional>
#include <string>

#include "FMAIN/single_form.h"
#include "bench/qt_bench_main.h"
#include "tests/doubles/scripted_dialogs.h"
#include "platform/shell.h"
#include "rules/step_changes.h"

namespace {

class TNoShell : public TShell {
 public:
  bool Open(const QString&, QString&, TLateFailure) override { return true; }
};

// A fork, a box, a cross and a join, over and over; a region from the first
// fork traces through all of them.
std::string CycleTerm(int columns) {
  static const char* kCycle[] = {"<", "[f]", "x", ">"};
  std::string term;
  for (int c = 0; c < columns; ++c) {
    if (c) term += '.';
    term += kCycle[c % 4];
  }
  return term;
}

// 200 columns in a 1280-pixel window; wider terms get a window as much
// wider, so that a column keeps its size on screen.
struct Editor {
  explicit Editor(int columns = 200) {
    editor.resize(1280 * columns / 200, 800);
    editor.show();
    Ed = editor.findChild<QPlainTextEdit*>(QStringLiteral("Ed"));
    PaintBox = editor.findChild<QWidget*>(QStringLiteral("PaintBox"));
    Ed->selectAll();
    Ed->insertPlainText(QString::fromStdString(CycleTerm(columns)));
    QApplication::processEvents();
  }

  // A pixel of the drawing over the column, halfway down.
  QPoint PointOfColumn(int column) {
    const std::optional<TRect> rect = editor.View().DrawingRect();
    const TTermLayout& layout = *editor.View().ShownLayout();
    for (int y = rect->top; y < rect->bottom; ++y)
      for (int x = rect->left; x < rect->right; ++x) {
        TCellPoint point;
        if (layout.HitTest(editor.View().PaintCanvas(), x, y, *rect, point) && point.column == column && point.cell == 0)
          return {x, y};
      }
    return {};
  }

  // The window's turn of the event loop after an event: it paints what
  // the event invalidated, as on screen.
  static void PaintWhatChanged() { QApplication::processEvents(); }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, PaintBox->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(PaintBox, &event);
  }

  TScriptedDialogs dialogs;
  TNoShell shell;
  TSingleForm editor{TEditorServices{dialogs, shell, {}}, {}};
  QPlainTextEdit* Ed = nullptr;
  QWidget* PaintBox = nullptr;
};

// The drag sweeps between columns 96 and 196 whatever the term's width.
void DragFrames(benchmark::State& state, Editor& e) {
  const QPoint anchor = e.PointOfColumn(0);
  const QPoint near = e.PointOfColumn(96);
  const QPoint far = e.PointOfColumn(196);
  e.Mouse(QEvent::MouseButtonPress, anchor, Qt::LeftButton);
  bool toFar = true;
  for (auto _ : state) {
    e.Mouse(QEvent::MouseMove, toFar ? far : near, Qt::LeftButton);
    Editor::PaintWhatChanged();
    toFar = !toFar;
  }
  e.Mouse(QEvent::MouseButtonRelease, near, Qt::NoButton);
  const TSelection* selection = e.editor.CurrentSelection();
  if (!selection || selection->Count() != 97) state.SkipWithError("the drag did not trace to column 96");
}

// The argument is the number of columns.
void BM_DragFrame(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  DragFrames(state, e);
}
BENCHMARK(BM_DragFrame)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

// The same frames over a hand-made step with View > Show Changes on: one
// box within the sweep relabelled by hand. The settings go to a folder of
// their own.
void BM_DragFrameOverChanges(benchmark::State& state) {
  const QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  const int columns = static_cast<int>(state.range(0));
  std::string relabelled = CycleTerm(columns);
  relabelled.replace(relabelled.find("[f]", 149 * 3), 3, "[g]");
  const QString path = folder.filePath(QStringLiteral("changes.eq"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the proof");
  file.write(QByteArray::fromStdString("2\r\n1,(0,0),-1,0,0\r\n\r\n" + CycleTerm(columns) +
                                       "\r\n1,(0,0),-1,0,1\r\nManual\r\n" + relabelled + "\r\n"));
  file.close();
  Editor e(columns);
  if (!e.editor.LoadFile(path)) return state.SkipWithError("cannot open the proof");
  e.editor.findChild<QAction*>(QStringLiteral("ViewChanges"))->trigger();
  e.editor.GoToStep(1);
  if (!ChangedCells(e.editor.Proof(), 1)) return state.SkipWithError("the step changed nothing");
  QApplication::processEvents();
  DragFrames(state, e);
}
BENCHMARK(BM_DragFrameOverChanges)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

// The argument is the number of columns.
void BM_EditorKeystroke(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  e.Ed->setFocus();
  QTextCursor cursor = e.Ed->textCursor();
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::EndOfBlock);
  e.Ed->setTextCursor(cursor);
  bool type = true;
  for (auto _ : state) {
    // A column typed at the end of the term, then taken back.
    QKeyEvent press(QEvent::KeyPress, type ? Qt::Key_Minus : Qt::Key_Backspace, Qt::NoModifier,
                    type ? QStringLiteral("-") : QString());
    QApplication::sendEvent(e.Ed, &press);
    Editor::PaintWhatChanged();
    type = !type;
  }
}
BENCHMARK(BM_EditorKeystroke)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

// A keystroke that changes one column: a letter typed into a box's label
// halfway along the term, then taken back. The columns either side keep
// their places, so the kept picture gives them.
void BM_EditorLabelKeystroke(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  e.Ed->setFocus();
  const QString line = e.Ed->document()->firstBlock().text();
  QTextCursor cursor = e.Ed->textCursor();
  cursor.setPosition(static_cast<int>(line.indexOf(QStringLiteral("[f]"), line.size() / 2)) + 2);
  e.Ed->setTextCursor(cursor);
  bool type = true;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, type ? Qt::Key_G : Qt::Key_Backspace, Qt::NoModifier,
                    type ? QStringLiteral("g") : QString());
    QApplication::sendEvent(e.Ed, &press);
    Editor::PaintWhatChanged();
    type = !type;
  }
}
BENCHMARK(BM_EditorLabelKeystroke)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

// From Fit Width on 200 columns, in and out by one step in turn, each
// followed by the frame it shows: at most a quarter of a frame (4 ms).
void BM_ZoomStep(benchmark::State& state) {
  Editor e;
  e.editor.findChild<QAction*>(QStringLiteral("ViewFitWidth"))->trigger();
  QAction* in = e.editor.findChild<QAction*>(QStringLiteral("ViewZoomIn"));
  QAction* out = e.editor.findChild<QAction*>(QStringLiteral("ViewZoomOut"));
  e.PaintBox->repaint();
  bool larger = true;
  for (auto _ : state) {
    (larger ? in : out)->trigger();
    e.PaintBox->repaint();
    larger = !larger;
  }
  if (e.editor.View().PixelsPerUnit() < 8) state.SkipWithError("the zoom fell below a readable unit");
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// Opening a proof whose one term is so many megabytes of columns, up to the
// window painted again; the term is too big to draw, so it is never laid
// out, and the read leaves the window's thread free.
void BM_OpenHugeTerm(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("huge.eq"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the proof");
  const std::size_t columns = static_cast<std::size_t>(state.range(0)) << 19;
  std::string term;
  term.reserve(2 * columns);
  for (std::size_t c = 0; c < columns; ++c) term += c ? ".-" : "-";
  file.write(QByteArray::fromStdString("1\r\n0,(0,1),-1,0,0\r\n\r\n" + term + "\r\n"));
  file.close();
  Editor e;
  for (auto _ : state) {
    if (!e.editor.LoadFile(path)) return state.SkipWithError("cannot open the proof");
    e.editor.repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenHugeTerm)->Arg(4)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Settings the editor writes go to a folder of the run's own.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  return RunQtBenchmarks<QApplication>(argc, argv);
}
