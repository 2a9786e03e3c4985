#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "FMAIN/single_form.h"
#include "tests/doubles/scripted_dialogs.h"
#include "platform/shell.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A window's caption without Qt's mark of unsaved changes: a lone "[*]"
// goes, a doubled one stands for the three characters themselves.
inline QString CaptionWithoutMark(const QWidget& window) {
  const QString doubled = QStringLiteral("[*][*]");
  QStringList parts = window.windowTitle().split(doubled);
  for (QString& part : parts) part.remove(QStringLiteral("[*]"));
  return parts.join(QStringLiteral("[*]"));
}

// A shell that records what it was asked to open and answers as told.
class TFakeShell : public TShell {
 public:
  bool Open(const QString& target, QString& reason, TLateFailure lateFailure) override {
    opened.push_back(target);
    if (!succeed) reason = QStringLiteral("no program for it");
    this->lateFailure = std::move(lateFailure);
    return succeed;
  }
  bool succeed = true;
  TLateFailure lateFailure;  // the last Open's, for the test to call
  std::vector<QString> opened;
};

// A watch of the document's file that the test fires itself.
class TFakeFileWatch : public TFileWatch {
 public:
  explicit TFakeFileWatch(std::function<void()> changed) : changed(std::move(changed)) {}
  void Watch(const QString& path) override { watched = path; }
  std::function<void()> changed;
  QString watched;  // the path given last
};

// A collection window that only records what the editor hands it.
class TFakeCollection : public TCollectionWindow {
 public:
  QWidget* Window() override { return &window; }
  int EntryCount() const override { return static_cast<int>(files.size()); }
  void AddFile(const QString& path) override {
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
  }
  void AddDialogFiles(const QStringList& paths) override {
    for (const QString& path : paths) AddFile(path);
  }
  void FileOpenClick() override { ++openCommands; }

  QWidget window;
  std::vector<QString> files;
  int openCommands = 0;
};

// An editor on the offscreen screen with scripted dialogs, in a folder of
// its own for files and settings.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the editor with these command-line arguments.
  TSingleForm& Start(const QStringList& arguments = {}, bool withCollection = false);
  TSingleForm& Editor() { return *editor_; }

  QString PathOf(const QString& name) const { return folder_.filePath(name); }
  // The folder of the test's files, with its trailing separator.
  QString Folder() const { return folder_.path() + u'/'; }
  QString WriteFile(const QString& name, const QByteArray& bytes) const;

  QAction* Action(const char* name);
  QPlainTextEdit* Ed();
  QLineEdit* EdSel();
  QCheckBox* Key();
  QLabel* StepNum();
  QWidget* Panel();
  QWidget* PaintBox();
  QMenu* PopMen();
  QScrollBar* Navigator();

  // Texts of the rule menu's entries, "-" for a separator.
  QStringList RuleMenuEntries();
  // A pixel of the paint box that hits the cell.
  QPoint CellPoint(int column, int cell);
  void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {});
  void Drag(QPoint from, QPoint to);
  void RightClick(QPoint at);
  // Chooses the rule menu's entry with this caption, after a right click.
  void ChooseRule(const QString& caption);
  QString Term(int step);
  // The paint box as drawing the shown step whole at once would paint it,
  // on a canvas and a copy of the term of its own: the selection, and the
  // changed cells shaded where given.
  QImage DrawnAfresh(const TSelection* changed = nullptr);
  // The paint box as it shows now.
  QImage Painted();
  // Every pixel the paint box shows is the one DrawnAfresh gives.
  void ExpectPaintedAsAfresh(const char* what, const TSelection* changed = nullptr);
  // What the window shows of the paint box once the event loop has painted
  // what was invalidated: a repaint that leaves out a changed part shows
  // there what was painted before.
  QImage Shown();
  // Both what the paint box paints and what the window shows are the
  // pixels DrawnAfresh gives.
  void ExpectShownAsAfresh(const char* what, const TSelection* changed = nullptr);

  TScriptedDialogs dialogs;
  TFakeShell shell;
  TFakeCollection* collection = nullptr;
  TFakeFileWatch* fileWatch = nullptr;  // the editor's, once started
  TProofReadJob readProof;              // how the editor reads files, when set before Start

 private:
  QTemporaryDir folder_;
  std::unique_ptr<TSingleForm> editor_;
};
