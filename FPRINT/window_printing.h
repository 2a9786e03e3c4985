#pragma once

#include <QPrinter>
#include <QStringList>
#include <memory>

class QWidget;
class TDialogs;
class TPrintDialogs;
class TProof;

// The print commands of a window, with the printer that its Print Setup
// chooses for the next job. A job shows the progress dialog and keeps the
// window disabled while it runs.
class TWindowPrinting {
 public:
  TWindowPrinting(QWidget* window, TDialogs& dialogs, TPrintDialogs& printDialogs);

  // The editor's proof, titled after its file name (empty: unnamed).
  void PrintProof(const TProof& proof, const QString& fileName);
  // The collection's entries in order; "-" entries are breaks.
  void PrintCollection(const QStringList& entries);
  void PrintSetup();

  // Made on first use: building one asks the print system for its printers.
  QPrinter& Printer();

 private:
  template <typename Job>
  void Run(const Job& job);

  QWidget* window_;
  TDialogs& dialogs_;
  TPrintDialogs& printDialogs_;
  std::unique_ptr<QPrinter> printer_;
};
