#pragma once

#include <QApplication>

class QWidget;
class TDialogs;

// Tells the user that the last command ran out of memory and stopped.
void TellOutOfMemory(TDialogs& dialogs, QWidget* owner);

// The application object. It keeps the program going when memory runs out
// in whatever an event set off: that work stops where it was, the user is
// told, and the next event is handled as usual. The windows catch it in
// their own commands first, where what they hold is theirs to keep whole;
// this is for the rest.
class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);

  // Where running out of memory is told; until then it goes to stderr.
  void ReportFailuresThrough(TDialogs* dialogs) { dialogs_ = dialogs; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void ReportOutOfMemory();

  TDialogs* dialogs_ = nullptr;
  bool reporting_ = false;
};
