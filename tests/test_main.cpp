/*
 * Runs the linked tests with the text table created before the first of them and freed after the
 * last.
 */
#include <gtest/gtest.h>

#include "model/text_table.h"

namespace {
class TextTableEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { CreateTextTable(); }
  void TearDown() override { FreeTextTable(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new TextTableEnvironment);
  return RUN_ALL_TESTS();
}
