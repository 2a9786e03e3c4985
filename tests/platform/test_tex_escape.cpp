#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/dropped_characters.h"
#include "tests/temp_folder.h"
#include "tests/tex_compile.h"
#include "print/tex_escape.h"
#include "platform/tikz_canvas.h"
#include "model/utf8.h"

namespace {

std::string Utf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

}  // namespace

TEST(TexEscape, WritesEachCharacterAsThePlainPreambleTypesetsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"ab c", "ab c"},
      {"a-b_{c}", "a-{}b\\_\\{c\\}"},
      {"\xc3\xa9\xc3\x9f\xc5\x81", "\xc3\xa9\xc3\x9f\xc5\x81"},  // Latin letters LaTeX knows stay as they are
      {"\xe2\x80\x94\xe2\x82\xac", "\xe2\x80\x94\xe2\x82\xac"},  // so do the em dash and the euro sign
      {"\xce\xbb", "$\\lambda$"},
      {"\xce\x9b\xce\x91", "$\\Lambda$A"},                      // a capital alpha looks like an A
      {"\xe2\x8a\x97\xe2\x87\x92", "$\\otimes$$\\Rightarrow$"},
      {"\xe4\xb8\xad", "?"},                                    // no 8-bit font has it
      {"\xf0\x9f\x99\x82", "?"},                                // nor this
      {"a\xff" "b", "a?b"},                                     // not UTF-8
      {"\xce", "?"},                                            // cut short
      {"\xc0\xaf", "??"},                                       // an overlong "/"
      {"\xed\xa0\x80", "???"},                                  // a surrogate
      {"a\x01\x7f" "b", "ab"},                                  // control characters go
      {"a\tb\nc\rd", "abcd"},                                  // a label is one line
      {"\xc2\x80x\xc2\x85y\xc2\x9f", "xy"},                     // C1 too
      {"\xc2\xa0\xc2\xa1", "\xc2\xa0\xc2\xa1"},                 // what follows C1 stays
  };
  for (const auto& [text, tex] : cases) EXPECT_EQ(TexEscape(text), tex) << text;
}

TEST(TexEscape, SaysWhichControlCharactersItLeftOut) {
  const TDroppedCharacters dropped;
  EXPECT_EQ(TexEscape("a\x01" "b"), "ab");
  EXPECT_EQ(TexEscape("\x7f\xc2\x85\t\x01\xc3\xa9"), "\xc3\xa9");
  EXPECT_EQ(dropped.Summary(), "5 control characters (U+0001, U+0009, U+007F, U+0085)");
}

TEST(TexEscape, APictureLeavesControlCharactersOutOfEveryText) {
  const TDroppedCharacters dropped;
  TTikzCanvas screen(100, 100);
  const TPaperStyle style;
  TTikzCanvas paper(100, 100, TTikzPaper{&style, 0});
  for (TTikzCanvas* canvas : {&screen, &paper}) {
    canvas->SetFont("Times New Roman", 7);
    canvas->BrushText({0, 0, 100, 100}, 0, 0, "a\x02" "b");
    canvas->BoxedText({0, 0, 100, 100}, 0, 0, "c\xc2\x9f" "d");
    const std::string picture = canvas->Picture();
    EXPECT_NE(picture.find("{ab}"), std::string::npos) << picture;
    EXPECT_NE(picture.find("{cd}"), std::string::npos) << picture;
  }
  EXPECT_EQ(dropped.Summary(), "4 control characters (U+0002, U+009F)");
}

TEST(TexEscape, EveryCharacterCompilesInBothPictureFonts) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile TikZ pictures: " << *missing;
  // A line of its own for every 256 characters: TeX's boxes have a
  // largest width.
  std::vector<std::string> lines(1);
  for (char32_t c = 0x20; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    lines.back() += Utf8(c);
    if (c % 256 == 255) lines.emplace_back();
  }
  lines.back() += Utf8(0x1F642) + "\xff\xc3";
  TTikzCanvas canvas(100, 100);
  for (const char* font : {"Times New Roman", "Arial"}) {
    canvas.SetFont(font, 7);
    for (const std::string& line : lines) canvas.BoxedText({0, 0, 100, 100}, 0, 0, line);
  }
  const TTempFolder folder("vantik-tex");
  folder.Write("picture.tex", canvas.Picture());
  EXPECT_EQ(CompilePicture(folder.Folder(), "picture.tex"), std::nullopt);
}
