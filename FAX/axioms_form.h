#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QAction;
class QMenuBar;
class QTextEdit;
class TDialogs;

// "Axioms": the read-only listing of what a collection's proofs rest on,
// shown modally; it can be saved as RTF and a selected part copied.
class TAxiomsForm : public QDialog {
  Q_OBJECT

 public:
  TAxiomsForm(QWidget* owner, TDialogs& dialogs, std::vector<std::string> lines);

  void SaveAs1Click();
  void Close1Click();
  void Copy1Click();

  QTextEdit* RichEdit() const { return richEdit_; }
  QAction* CopyAction() const { return copy_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QMenuBar* BuildMenus();

  TDialogs& dialogs_;
  std::vector<std::string> lines_;
  QTextEdit* richEdit_;
  QAction* copy_ = nullptr;
};
