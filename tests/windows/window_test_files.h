#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "platform/shell.h"
#include "tests/temp_folder.h"

// A shell that opens nothing and writes down what it was asked to open.
class TRecordingShell : public TShell {
 public:
  bool Open(const QString& target, QString&, TLateFailure) override {
    opened << target;
    return true;
  }
  QStringList opened;
};

// A temporary folder per test for proof files.
class TTestFolder {
 public:
  QString Path(const std::string& name) const { return QString::fromStdString(files_.Path(name)); }
  QString Write(const std::string& name, const std::string& bytes) const {
    return QString::fromStdString(files_.Write(name, bytes));
  }
  // A readable proof of one step.
  QString Proof(const std::string& name) const { return Write(name, "1\n0,(0,0),-1,0,0\n\n-\n"); }
  // A file that does not read as a proof.
  QString Junk(const std::string& name) const { return Write(name, "not a proof\n"); }

 private:
  TTempFolder files_{"vantik-windows"};
};
