/*
 * Drives a real TSingleForm for the window tests and checks what it draws. Start builds the editor
 * around the fixture's scripted dialogs, fake shell and fake file watch; after that the helpers
 * find its widgets by object name and send mouse events to the paint box. The pixel checks compare
 * the paint box with a drawing made from scratch by DrawnAfresh. The widget helpers go through
 * editor_, so a test has to call Start before it uses them.
 */
#include "tests/windows/editor_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <optional>

#include "FMAIN/drawing_colours.h"
#include "drawing/cell_shading.h"
#include "model/proof.h"
#include "platform/qt_canvas.h"
#include "platform/settings.h"

namespace {
// Settings, the desktop's data folder and the home folder of the tests lie
// in a folder of their own, never in the user's.
class IsolatedDesktop : public ::testing::Environment {
 public:
  // QSettings::setPath affects settings objects made after it, so the paths are set here, before
  // the first test creates a window.
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path() + "/config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.path() + "/config");
  }

 private:
  QTemporaryDir home_;
};
// The initialiser runs before main, which registers the environment in time for RUN_ALL_TESTS;
// googletest takes ownership and deletes it.
const auto* const kIsolatedDesktop = ::testing::AddGlobalTestEnvironment(new IsolatedDesktop);
}  // namespace

void EditorTest::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  // Every test's window starts as on a first run, whatever one before it left.
  Settings::SetWindowLayout({}, {});
}

// A test that never called Start, or whose SetUp failed, has no editor here. Otherwise the editor
// goes while the dialogs, shell and folder it was started with still exist.
void EditorTest::TearDown() {
  if (editor_) {
    editor_->hide();
    editor_.reset();
  }
}

// Without withCollection the factory stays empty. The pointers kept in collection and fileWatch
// are borrowed: the objects are handed over as unique_ptr, so they are valid just as long as their
// new owner keeps them.
TSingleForm& EditorTest::Start(const QStringList& arguments, bool withCollection) {
  TCollectionWindowFactory factory;
  if (withCollection)
    factory = [this](TSingleForm&) {
      auto window = std::make_unique<TFakeCollection>();
      collection = window.get();
      return window;
    };
  TEditorServices services{dialogs, shell, factory};
  services.fileWatch = [this](std::function<void()> changed) {
    auto watch = std::make_unique<TFakeFileWatch>(std::move(changed));
    fileWatch = watch.get();
    return watch;
  };
  services.readProof = readProof;
  editor_ = std::make_unique<TSingleForm>(std::move(services), arguments);
  editor_->resize(600, 420);
  // When construction already brought up the collection window, the editor is left unshown and
  // keeps its plain 600 by 420 size.
  if (!editor_->CollectionWindowShown()) {
    editor_->show();
    editor_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
    // What stands beside the drawing (the step list) widens the window, and
    // what stands above and below it (the tool bar, the status bar) makes
    // it taller, so that the drawing keeps the size these tests were
    // written for.
    const int beside = editor_->width() - editor_->centralWidget()->width();
    // The menu bar is left out of the sum, so its height is not made up for. A window 420 high
    // with a menu bar of 22 and a central widget of 350 gives 48 and grows to 468.
    const int around = editor_->height() - editor_->menuBar()->height() - editor_->centralWidget()->height();
    if (beside > 0 || around > 0) {
      editor_->resize(600 + std::max(beside, 0), 420 + std::max(around, 0));
      // Lets the new size reach the layout before a test computes pixel positions.
      QApplication::processEvents();
    }
  }
  return *editor_;
}

// An existing file of that name is truncated. The QFile closes as the function returns, so the
// bytes are written out by the time the caller has the path.
QString EditorTest::WriteFile(const QString& name, const QByteArray& bytes) const {
  const QString path = PathOf(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

QAction* EditorTest::Action(const char* name) {
  auto* action = editor_->findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

QPlainTextEdit* EditorTest::Ed() { return editor_->findChild<QPlainTextEdit*>(QStringLiteral("Ed")); }
QLineEdit* EditorTest::EdSel() { return editor_->findChild<QLineEdit*>(QStringLiteral("EdSel")); }
QCheckBox* EditorTest::Key() { return editor_->findChild<QCheckBox*>(QStringLiteral("Key")); }
QLabel* EditorTest::StepNum() { return editor_->findChild<QLabel*>(QStringLiteral("StepNum")); }
QWidget* EditorTest::Panel() { return editor_->findChild<QWidget*>(QStringLiteral("Panel")); }
QWidget* EditorTest::PaintBox() { return editor_->findChild<QWidget*>(QStringLiteral("PaintBox")); }
QMenu* EditorTest::PopMen() { return editor_->findChild<QMenu*>(QStringLiteral("PopMen")); }
QScrollBar* EditorTest::Navigator() { return editor_->findChild<QScrollBar*>(QStringLiteral("StepNavigator")); }

QStringList EditorTest::RuleMenuEntries() {
  QStringList entries;
  for (const QAction* action : PopMen()->actions())
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
  return entries;
}

// Samples every second pixel in both directions and averages those that hit the cell: hits at x =
// 10, 12 and 14 give 36 / 3 = 12. The result is in paint box coordinates, ready for Press and
// Drag.
QPoint EditorTest::CellPoint(int column, int cell) {
  const std::optional<TRect> rect = editor_->View().DrawingRect();
  EXPECT_TRUE(rect.has_value());
  if (!rect) return {};
  const TTermLayout* layout = editor_->View().ShownLayout();
  // The middle of the cell's hit area, found by scanning the picture.
  long sumX = 0, sumY = 0, hits = 0;
  for (int y = rect->top; y < rect->bottom; y += 2)
    for (int x = rect->left; x < rect->right; x += 2) {
      TCellPoint point;
      if (layout->HitTest(editor_->View().PaintCanvas(), x, y, *rect, point) && point == TCellPoint{column, cell}) {
        sumX += x;
        sumY += y;
        ++hits;
      }
    }
  EXPECT_GT(hits, 0) << "no pixel hits cell " << column << "," << cell;
  if (hits == 0) return {};
  const QPoint centre(static_cast<int>(sumX / hits), static_cast<int>(sumY / hits));
  TCellPoint point;
  // The average of a bent or split area can fall outside it, so the centre is tested again before
  // a test clicks on it.
  const bool inside = layout->HitTest(editor_->View().PaintCanvas(), centre.x(), centre.y(), *rect, point) &&
                      point == TCellPoint{column, cell};
  EXPECT_TRUE(inside) << "the middle of cell " << column << "," << cell << " lies outside it";
  return centre;
}

void EditorTest::Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(PaintBox(), button, modifiers, at);
  QTest::mouseRelease(PaintBox(), button, modifiers, at);
}

void EditorTest::Drag(QPoint from, QPoint to) {
  QTest::mousePress(PaintBox(), Qt::LeftButton, {}, from);
  // The stop halfway gives the box a move before the last one: from (10,10) to (30,20) it passes
  // (20,15).
  QTest::mouseMove(PaintBox(), (from + to) / 2);
  QTest::mouseMove(PaintBox(), to);
  QTest::mouseRelease(PaintBox(), Qt::LeftButton, {}, to);
}

void EditorTest::RightClick(QPoint at) { Press(Qt::RightButton, at); }

// Compares with the raw action text, so an ampersand in the caption must be doubled here, unlike
// in RuleMenuEntries. The menu is hidden before the rule runs, and the loop ends right after,
// since the rule may change the menu.
void EditorTest::ChooseRule(const QString& caption) {
  for (QAction* action : PopMen()->actions())
    if (!action->isSeparator() && action->text() == caption) {
      PopMen()->hide();
      action->trigger();
      return;
    }
  ADD_FAILURE() << "no rule menu entry " << caption.toStdString();
}

QString EditorTest::Term(int step) {
  return QString::fromStdString(editor_->Proof().Step(step)->grid->ToText());
}

// Draws the step in a bitmap of its own with the origin at 0,0 and then places it where the view
// has its drawing. Without a drawing rectangle the result is the bare background.
QImage EditorTest::DrawnAfresh(const TSelection* changed) {
  const TTermColours colours = ScreenTermColours(PaintBox()->palette());
  QImage box(PaintBox()->size(), QImage::Format_RGB32);
  box.fill(QtColour(colours.background));
  const std::optional<TRect> rect = editor_->View().DrawingRect();
  if (!rect) return box;
  QImage bitmap(rect->Width(), rect->Height(), QImage::Format_RGB32);
  // Text sized in points follows the resolution of the image, so the bitmap takes that of the box:
  // 96 dpi becomes 3780 dots per metre.
  bitmap.setDotsPerMeterX(qRound(PaintBox()->logicalDpiX() / 0.0254));
  bitmap.setDotsPerMeterY(qRound(PaintBox()->logicalDpiY() / 0.0254));
  bitmap.fill(QtColour(colours.background));
  const TGrid& shown = *editor_->Proof().Step(editor_->CurrentIndex())->grid;
  {
    // The block ends this painter before the bitmap is read below, and the canvas lets go of it
    // first.
    QPainter painter(&bitmap);
    TQtCanvas canvas;
    canvas.SetPainter(&painter);
    DrawShaded(canvas, TTermLayout(shown, canvas), {0, 0, rect->Width(), rect->Height()}, {editor_->CurrentSelection(), changed, colours}, false);
    canvas.SetPainter(nullptr);
  }
  QPainter painter(&box);
  painter.drawImage(rect->left, rect->top, bitmap);
  return box;
}

// grab() renders the widget anew, so a region that was never invalidated still comes out right
// here; Shown is what catches that.
QImage EditorTest::Painted() { return PaintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Takes the pixels from the screen instead of rendering the widget again, then cuts out the paint
// box at its place in the window. Without a native window the image is null, which the size check
// of the caller reports.
QImage EditorTest::Shown() {
  QApplication::processEvents();
  QWindow* window = editor_->windowHandle();
  if (!window || !window->screen()) return {};
  const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
  const QPoint at = PaintBox()->mapTo(editor_.get(), QPoint(0, 0));
  return shot.copy(QRect(at, PaintBox()->size())).convertToFormat(QImage::Format_RGB32);
}

void EditorTest::ExpectShownAsAfresh(const char* what, const TSelection* changed) {
  ExpectPaintedAsAfresh(what, changed);
  const QImage shown = Shown(), afresh = DrawnAfresh(changed);
  // The sizes must agree before the loops, which index both images by the same coordinates.
  ASSERT_EQ(shown.size(), afresh.size()) << what << ": on the screen";
  // Differences are counted so that a bad repaint gives one failure with its extent, not one for
  // each pixel.
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != afresh.pixel(x, y);
  EXPECT_EQ(differing, 0) << what << ": pixels on the screen that differ from drawing afresh";
}

void EditorTest::ExpectPaintedAsAfresh(const char* what, const TSelection* changed) {
  const QImage painted = Painted(), afresh = DrawnAfresh(changed);
  ASSERT_EQ(painted.size(), afresh.size()) << what;
  int differing = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) differing += painted.pixel(x, y) != afresh.pixel(x, y);
  EXPECT_EQ(differing, 0) << what << ": pixels that differ from drawing afresh";
}
