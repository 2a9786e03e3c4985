// Entry point of the test programs that need a QApplication (offscreen).
#include <gtest/gtest.h>

#include "platform/guarded_application.h"

#include "model/text_table.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // As in the program, so that what it does with a failed allocation is tested.
  TGuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  CreateTextTable();
  const int result = RUN_ALL_TESTS();
  FreeTextTable();
  return result;
}
