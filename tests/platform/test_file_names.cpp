// File names that are not valid UTF-8 survive the trip through QString.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_names.h"

TEST(FileNames, EveryByteSurvivesTheRoundTrip) {
  const std::string names[] = {
      "plain.eq",
      "caf\xC3\xA9 \xE2\x88\x80 \xF0\x9F\x98\x80.eq",  // valid UTF-8 of two, three and four bytes
      "caf\xE9.eq",                                   // Latin-1
      "\xFF\xFE\x80",                                 // no UTF-8 at all
      "cut \xE2\x88",                                 // a sequence cut short
      "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",       // overlong, an encoded surrogate, past U+10FFFF
  };
  for (const std::string& bytes : names) EXPECT_EQ(FileNameToBytes(FileNameFromBytes(bytes)), bytes) << bytes;
}

TEST(FileNames, ValidUtf8ReadsAsItsTextAndOtherBytesAreNotReplaced) {
  const std::string valid = "caf\xC3\xA9 \xF0\x9F\x98\x80";
  EXPECT_EQ(FileNameFromBytes(valid), QString::fromUtf8(valid.c_str()));
  EXPECT_EQ(FileNameToBytes(QString::fromUtf8(valid.c_str())), valid);
  const QString latin = FileNameFromBytes("caf\xE9");
  EXPECT_EQ(latin.size(), 4);
  EXPECT_FALSE(latin.contains(QChar::ReplacementCharacter));
  EXPECT_NE(FileNameFromBytes("a\xE9"), FileNameFromBytes("a\xE8")) << "two names stay two names";
}

TEST(FileNames, ArgumentsSkipTheProgramName) {
  std::string program = "vantik2", first = "-m", second = "caf\xE9.eq";
  char* argv[] = {program.data(), first.data(), second.data()};
  const QStringList arguments = FileNameArguments(3, argv);
  ASSERT_EQ(arguments.size(), 2);
  EXPECT_EQ(arguments[0], "-m");
  EXPECT_EQ(FileNameToBytes(arguments[1]), second);
}
