// Entry point of the test programs that need a QApplication (offscreen).
#include <gtest/gtest.h>

#include <QApplication>

#include "text_table.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  CreateTextTable();
  const int result = RUN_ALL_TESTS();
  FreeTextTable();
  return result;
}
