#pragma once

#include <QDialog>

class QLabel;
class TDialogs;
class TShell;

// What the program is for and how it is used, with a link to its page.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  TAboutForm(TDialogs& dialogs, TShell& shell, QWidget* owner);

  static const char* const kHomePage;

  // Opens the link label's text, whatever it holds.
  void Label4Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDialogs& dialogs_;
  TShell& shell_;
  QLabel* Label4 = nullptr;
};
