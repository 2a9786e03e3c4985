#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class TDialogs;
class TFileList;
class TMyDragObject;
class TPrintDialogs;
class TShell;
class TWindowPrinting;

// What the collection window asks of the desktop.
struct TCollectionServices {
  TDialogs& dialogs;
  TShell& shell;
  TPrintDialogs& printDialogs;
};

struct TLoadReport;

// "Closed Proofs": an ordered list of proof files and breaks ("-") that are
// printed together and summarised by the axioms they rest on. It takes
// turns on screen with the editor window.
class TMultipleForm : public QMainWindow {
  Q_OBJECT

 public:
  // editor: the window to switch to; loadInEditor: the editor's LoadFile,
  // which reports its own failures.
  TMultipleForm(QWidget* editor, TCollectionServices services, std::function<bool(const QString&)> loadInEditor);
  ~TMultipleForm() override;

  // Adds a file that reads as a proof; true when it is listed afterwards.
  bool AddFile(const QString& name);
  // Adds the files chosen in an Open dialog and reports those that failed.
  void AddDialogFiles(const QStringList& chosen);
  void UpdateMenus();
  // Reads every listed file again and marks those that fail or no longer
  // read; runs each time the window is shown.
  void RefreshMarks();

  // The list's entries in order.
  QStringList Entries() const;
  TFileList* FileList() const { return fileList_; }

  // Shows this window where `other` stands, with its size, and hides `other`.
  void TakePlaceOf(QWidget* other);

  void FileOpenClick();
  void FileCloseClick();
  void FileInsertBreakClick();
  void FilePrintClick();
  void FilePrintSetupClick();
  void FileListAxiomsClick();
  void FileSingleClick();
  void FileExitClick();
  void HelpAboutClick();

  // The drag of the focused entry, and its drop at a point of the list.
  std::unique_ptr<TMyDragObject> FileListStartDrag() const;
  void FileListDragDrop(const TMyDragObject& source, QPoint at);

  QAction* CloseAction() const { return fileClose_; }
  QAction* InsertBreakAction() const { return fileInsertBreak_; }
  QAction* PrintAction() const { return filePrint_; }
  QAction* ListAxiomsAction() const { return fileListAxioms_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // As AddFile, saying why a file was not listed.
  bool AddFile(const QString& name, TLoadReport& report);
  void BuildMenus();
  bool FileListKeyDown(int key);
  bool FileListKeyPress(const QString& character);

  QWidget* editor_;
  TDialogs& dialogs_;
  TShell& shell_;
  std::function<bool(const QString&)> loadInEditor_;
  QString openFolder_;
  std::unique_ptr<TWindowPrinting> printing_;

  TFileList* fileList_;
  QAction* fileClose_ = nullptr;
  QAction* fileInsertBreak_ = nullptr;
  QAction* filePrint_ = nullptr;
  QAction* fileListAxioms_ = nullptr;
};
