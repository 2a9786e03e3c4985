/*
 * Checks the RTF writer mainly by a round trip: a small reader turns a finished document back into
 * UTF-8 paragraphs, which must equal the lines that went in. The lines cover escaped braces, tabs,
 * blanks, characters beyond 16 bits and bytes that are not UTF-8. The last two tests look at the
 * raw output instead, because a reader that accepts more than one spelling cannot tell which one
 * was written.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "print/rtf_writer.h"
#include "model/utf8.h"

namespace {

// Windows-1252 in 0x80-0x9F where it differs from Latin-1 (only the ones
// the tests use).
char32_t FromCodePage1252(unsigned char byte) {
  switch (byte) {
    case 0x80: return 0x20AC;
    case 0x96: return 0x2013;
    default: return byte;
  }
}

// A reader of the RTF this program writes, as a word processor reads it:
// the paragraphs of the body, as UTF-8, with the header groups skipped.
std::vector<std::string> ReadParagraphs(const std::string& rtf) {
  std::vector<std::string> paragraphs;
  std::string current;
  int depth = 0, skipBelow = -1, skipChars = 0, unicodeSkip = 1;
  char16_t highSurrogate = 0;
  const auto emit = [&](char32_t c) {
    if (skipBelow >= 0) return;
    if (skipChars > 0) {
      --skipChars;
      return;
    }
    AppendUtf8(current, c);
  };
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth, ++i;
    } else if (c == '}') {
      // skipBelow holds the depth inside the skipped group, so the comparison has to come before
      // depth goes down.
      if (depth == skipBelow) skipBelow = -1;
      --depth, ++i;
    } else if (c == '\r' || c == '\n') {
      ++i;
    } else if (c != '\\') {
      emit(static_cast<unsigned char>(c)), ++i;
    } else if (i + 1 < rtf.size() && (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
      emit(static_cast<unsigned char>(rtf[i + 1])), i += 2;
    } else if (i + 1 < rtf.size() && rtf[i + 1] == '\'') {
      emit(FromCodePage1252(static_cast<unsigned char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16))));
      i += 4;
    } else {
      std::size_t j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string word = rtf.substr(i + 1, j - i - 1);
      std::size_t k = j;
      if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
      while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      const std::string number = rtf.substr(j, k - j);
      // One blank ends a control word and belongs to it. A further blank is text, which is how a
      // line's leading blanks survive.
      if (k < rtf.size() && rtf[k] == ' ') ++k;
      i = k;
      if (word == "fonttbl") skipBelow = depth;
      if (word == "par" && skipBelow < 0) paragraphs.push_back(std::exchange(current, {}));
      if (word == "tab") emit('\t');
      if (word == "uc") unicodeSkip = std::stoi(number);
      if (word == "u") {
        // The number is a signed 16-bit value, so units from 0x8000 up arrive as negatives.
        const auto unit = static_cast<char16_t>(static_cast<std::int16_t>(std::stoi(number)));
        if (unit >= 0xD800 && unit < 0xDC00) {
          highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
          // For the emoji in the tests, the units 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
          // = 0x1F600.
          emit(0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        } else {
          emit(unit);
        }
        // Set after the emit above, or the character itself would be swallowed as its own
        // fallback.
        skipChars = unicodeSkip;
      }
    }
  }
  EXPECT_EQ(depth, 0) << "unbalanced braces";
  EXPECT_TRUE(current.empty()) << "text after the last paragraph: " << current;
  return paragraphs;
}

TEST(RtfWriter, EveryLineReadsBackAsOneParagraph) {
  const std::vector<std::string> lines = {
      "(Manual steps)",
      "",
      "  leading blanks",
      "back\\slash {braced} }{ \\par not a paragraph",
      "induction on n \xE2\x80\x93 Stra\xC3\x9F" "e \xC3\xA9t\xC3\xA9",  // en dash, sharp s, e acute
      "emoji \xF0\x9F\x98\x80 beyond the 16-bit plane",
      "tab\there",
      "?? question marks after \xC3\xA9?",
      "pouf. nw = ",
  };
  EXPECT_EQ(ReadParagraphs(RtfDocument(lines)), lines);
}

// A lead byte with no continuation byte counts as not UTF-8 too: the lone 0xC3 reads as U+00C3,
// which is C3 83 in UTF-8.
TEST(RtfWriter, BytesThatAreNotUtf8ReadAsWindows1252) {
  EXPECT_EQ(ReadParagraphs(RtfDocument({"caf\xE9 \x80 \x96", "\xC3"})),
            (std::vector<std::string>{"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93", "\xC3\x83"}));
}

TEST(RtfWriter, DocumentIsPlainAsciiWithOneFontAndNoStrayBraces) {
  const std::string rtf = RtfDocument({"\xC3\xA9{", "}"}, TRtfFont{"Arial", 20});
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Arial;"), std::string::npos);
  EXPECT_NE(rtf.find("\\fs20"), std::string::npos);
}

TEST(RtfWriter, EscapeLeavesPlainTextAlone) {
  EXPECT_EQ(RtfEscape("T7.  <-.-> = ><"), "T7.  <-.-> = ><");
  EXPECT_EQ(RtfEscape("\\{}"), "\\\\\\{\\}");
  EXPECT_EQ(RtfEscape("\xC3\xA9"), "\\u233?");
  // U+FFFD is 65533, beyond the signed 16-bit range, so it is written as 65533 - 65536 = -3.
  EXPECT_EQ(RtfEscape("\xEF\xBF\xBD"), "\\u-3?");
}

}  // namespace
