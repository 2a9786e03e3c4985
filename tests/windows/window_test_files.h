#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell.h"

// A shell that opens nothing and writes down what it was asked to open.
class TRecordingShell : public TShell {
 public:
  bool Open(const QString& target, QString&) override {
    opened << target;
    return true;
  }
  QStringList opened;
};

// A temporary folder per test for proof files.
class TTestFolder {
 public:
  TTestFolder() {
    folder_ = std::filesystem::temp_directory_path() /
              ("vantik-windows-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  ~TTestFolder() { std::filesystem::remove_all(folder_); }

  QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }
  QString Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name).toStdString(), std::ios::binary) << bytes;
    return Path(name);
  }
  // A readable proof of one step.
  QString Proof(const std::string& name) const { return Write(name, "1\n0,(0,0),-1,0,0\n\n-\n"); }
  // A file that does not read as a proof.
  QString Junk(const std::string& name) const { return Write(name, "not a proof\n"); }

 private:
  std::filesystem::path folder_;
};
