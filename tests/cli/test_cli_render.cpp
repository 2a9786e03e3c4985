/*
 * Runs the command-line program and checks its exit codes, its messages and the pictures it
 * writes. SVG and TikZ output is text, so labels, colours and coordinates are searched for in it;
 * of a PNG only the leading bytes, the size in its header and the file size are looked at. The
 * layout test needs no file, since the gaps between wires go to standard output. Pictures go to a
 * temporary folder made for each test, and within a test later runs often overwrite the same name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"
#include "tests/tex_compile.h"

namespace {

class CliRender : public ::testing::Test {
 protected:
  std::string Out(const std::string& name) const { return folder_.Path(name); }

  TTempFolder folder_{"vantik-render"};
};

}  // namespace

TEST(CliLayout, PrintsTheGapListOfEverySlice) {
  // A term of n columns, n above 0, prints n + 1 lines, one for each edge of a column, and k wires
  // there leave k + 1 gaps, those at the borders included. For "<.>" the middle edge has two
  // wires: 1/2 + 1/1 + 1/2 = 2, the same height as 1/1 + 1/1 on the outer edges. The right side of
  // "w" has no wire, so one gap is the whole line.
  const std::pair<const char*, const char*> cases[] = {
      {"-", "1/2 1/2\n1/2 1/2\n"},
      {"<.>", "1/1 1/1\n1/2 1/1 1/2\n1/1 1/1\n"},
      {"-.<", "1/1 1/1\n1/1 1/1\n1/2 1/1 1/2\n"},
      {"<<.>>", "1/1 2/1 1/1\n1/2 1/1 1/1 1/1 1/2\n1/1 2/1 1/1\n"},
      {"K.L", "1/1 1/1\n1/4 3/4 3/4 1/4\n1/1 1/1\n"},
      {"-).-", "1/2 1/1 1/1 1/2\n1/2 5/2\n1/2 5/2\n"},
      {"w", "1/2 1/2\n1/1\n"},
      {"L12", "1/4 3/4 1/1 3/4 1/4\n1/1 1/1\n"},
      {":a:", "1/2 1/2\n1/2 1/2\n"},  // a 7-point label is one unit tall on the screen
      {"", ""},
  };
  for (const auto& [term, out] : cases) {
    const CliRun run = RunCli({"layout", term});
    EXPECT_EQ(run.code, 0) << term << ": " << run.err;
    EXPECT_EQ(run.out, out) << term;
    EXPECT_EQ(run.err, "") << term;
  }
  // The command takes exactly one term.
  EXPECT_EQ(RunCli({"layout"}).code, 2);
  EXPECT_EQ(RunCli({"layout", "-", "-"}).code, 2);
}

TEST_F(CliRender, WritesEveryFormat) {
  const std::string term = "-<.x'swap'.>-";
  // Each format is known by its first bytes. The upper-case .PDF shows that the ending picks the
  // format whatever its case.
  const std::pair<const char*, const char*> formats[] = {
      {"t.png", "\x89PNG"}, {"t.PDF", "%PDF"}, {"t.svg", "<?xml"}, {"t.tex", "% Needs"}};
  for (const auto& [name, magic] : formats) {
    const CliRun run = RunCli({"render", "--term", term, "-o", Out(name)});
    ASSERT_EQ(run.code, 0) << name << ": " << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(TTempFolder::Read(Out(name)).rfind(magic, 0), 0u) << name;
  }
  EXPECT_NE(TTempFolder::Read(Out("t.svg")).find(">swap</text>"), std::string::npos);
  EXPECT_NE(TTempFolder::Read(Out("t.tex")).find("{swap}"), std::string::npos);
}

TEST_F(CliRender, SvgAndTexEscapeLabelsAndAnnotations) {
  ASSERT_EQ(RunCli({"render", "--term", ":a<b&\"c:'#1>%2'", "-o", Out("x.svg")}).code, 0);
  const std::string svg = TTempFolder::Read(Out("x.svg"));
  EXPECT_NE(svg.find("a&lt;b&amp;&quot;c"), std::string::npos) << svg;
  EXPECT_NE(svg.find("#1&gt;%2"), std::string::npos);
  EXPECT_EQ(svg.find("a<b"), std::string::npos);

  // The backslash has to be escaped in the same pass as the braces: doing it first would turn the
  // {} of \textbackslash{} into \{\}.
  ASSERT_EQ(RunCli({"render", "--term", ":\\{}$&#^_%~:'a-b'", "-o", Out("x.tex")}).code, 0);
  const std::string tex = TTempFolder::Read(Out("x.tex"));
  EXPECT_NE(tex.find("{\\textbackslash{}\\{\\}\\$\\&\\#\\textasciicircum{}\\_\\%\\textasciitilde{}}"), std::string::npos)
      << tex;
  // TeX joins hyphens that touch into a dash; an empty group after a hyphen keeps it apart from
  // the next.
  EXPECT_NE(tex.find("{a-{}b}"), std::string::npos);
}

TEST_F(CliRender, TexPicturesOfAnyLabelCompileWithTheReadmesPreamble) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile TikZ pictures: " << *missing;
  // Accented Latin, Greek, a mathematical sign, a letter no 8-bit font has
  // and a byte that is not UTF-8, in labels and annotations.
  const std::string term = ":\xce\xbb\xc3\xa9:'\xe2\x8a\x97\xe4\xb8\xad'.[\xce\x9b\xff]";
  ASSERT_EQ(RunCli({"render", "--term", term, "-o", Out("picture.tex")}).code, 0);
  const std::string tex = TTempFolder::Read(Out("picture.tex"));
  // Greek letters and the mathematical sign turn into math commands and the accented e stays as it
  // is, while the Chinese character and the stray byte each become a question mark.
  EXPECT_NE(tex.find("{$\\lambda$\xc3\xa9}"), std::string::npos) << tex;
  EXPECT_NE(tex.find("{$\\otimes$?}"), std::string::npos) << tex;
  EXPECT_NE(tex.find("{$\\Lambda$?}"), std::string::npos) << tex;
  EXPECT_EQ(CompilePicture(folder_.Folder(), "picture.tex"), std::nullopt);
}

TEST_F(CliRender, HighlightsTheSelection) {
  // Tells whether each of the two selection colours occurs in the SVG, which every call writes
  // anew under the same name.
  const auto fills = [&](const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"render", "-o", Out("s.svg")};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << run.err;
    const std::string svg = TTempFolder::Read(Out("s.svg"));
    return std::pair(svg.find("#c8e6e6") != std::string::npos, svg.find("#785050") != std::string::npos);
  };
  EXPECT_EQ(fills({"--term", "-<.-x"}), std::pair(false, false));
  EXPECT_EQ(fills({"--term", "-<.-x", "--region", "0,2,1,2"}), std::pair(true, true));
  // A step shows the region stored with it; --region replaces it.
  const std::string proof = std::string(VANTIK_EXAMPLES) + "/fork-join.eq";
  EXPECT_EQ(fills({proof, "--step", "0"}), std::pair(true, true));
  // The stored region must not show through: this one selects nothing, so both colours vanish.
  EXPECT_EQ(fills({proof, "--step", "0", "--region", "-1,0,0,0"}), std::pair(false, false));
}

TEST_F(CliRender, SpacingOverlayWritesTheFractions) {
  ASSERT_EQ(RunCli({"render", "--term", "-).-", "--spacing", "-o", Out("s.svg")}).code, 0);
  const std::string svg = TTempFolder::Read(Out("s.svg"));
  // These are gaps the layout test expects for the same term, here as text in the picture.
  EXPECT_NE(svg.find(">5/2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">1/2</text>"), std::string::npos);
}

// The rows between which a TikZ picture draws, its bounding box left out.
std::pair<int, int> InkRows(const std::string& tex) {
  // Starts inverted so that the first point sets both ends; a picture without points comes back as
  // INT_MAX, INT_MIN and matches no expected pair.
  std::pair<int, int> rows{INT_MAX, INT_MIN};
  const std::regex point(R"(\((-?\d+),(-?\d+)\))");
  std::istringstream lines(tex);
  for (std::string line; std::getline(lines, line);) {
    // The box starts at (0,0), so counting it would make the top row 0.
    if (line.find("use as bounding box") != std::string::npos) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), point), end; it != end; ++it) {
      const int y = std::stoi((*it)[2]);
      rows = {std::min(rows.first, y), std::max(rows.second, y)};
    }
  }
  return rows;
}

TEST_F(CliRender, KeepsProportionsAtEveryScale) {
  // Half a unit of margin, then the fork's outputs half a unit and one and
  // a half units down.
  const int scales[] = {1, 16, 40, 120, 400, 600, 1100, 2000};
  for (const int scale : scales) {
    const CliRun run = RunCli({"render", "--term", "<.>", "--scale", std::to_string(scale), "-o", Out("p.tex")});
    ASSERT_EQ(run.code, 0) << scale << ": " << run.err;
    // Halves round down and the margin is at least one pixel. At 40 the margin is 20 and the rows
    // are 20 + 20 = 40 and 20 + 60 = 80; at 1 the margin is 1 and they are 1 + 0 and 1 + 1. 3 *
    // scale / 2 has to multiply first, or at 1 it would give 0.
    const int margin = std::max(1, scale / 2);
    EXPECT_EQ(InkRows(TTempFolder::Read(Out("p.tex"))), std::pair(margin + scale / 2, margin + 3 * scale / 2))
        << scale;
  }
}

TEST_F(CliRender, SpacingLabelsOfTheLastSliceFitThePicture) {
  // Each label is clipped to its measured box; every box must lie inside
  // the picture's width.
  const std::regex box(R"(\\clip \((-?\d+),(-?\d+)\) rectangle \((-?\d+),(-?\d+)\))");
  const std::regex bounds(R"(bounding box\] \(0,0\) rectangle \((\d+),(\d+)\))");
  for (const char* scale : {"2", "16", "40"}) {
    for (const char* term : {"<.>", "-).-", "[abc]"}) {
      ASSERT_EQ(RunCli({"render", "--term", term, "--spacing", "--scale", scale, "-o", Out("s.tex")}).code, 0);
      const std::string tex = TTempFolder::Read(Out("s.tex"));
      std::smatch size;
      ASSERT_TRUE(std::regex_search(tex, size, bounds)) << tex;
      const int width = std::stoi(size[1]);
      int labels = 0;
      for (std::sregex_iterator it(tex.begin(), tex.end(), box), end; it != end; ++it, ++labels)
        EXPECT_LE(std::stoi((*it)[3]), width) << term << " at " << scale << ": " << it->str();
      // Without the count, a pattern that matched nothing would let the test pass.
      EXPECT_GT(labels, 0) << term;
    }
  }
}

TEST_F(CliRender, RefusesWhatItCannotDo) {
  const std::string proof = std::string(VANTIK_EXAMPLES) + "/fork-join.eq";
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // Exit 2 is for a call that is wrong in itself, 1 for a well-formed one that cannot be carried
  // out with this file, term or folder.
  const Case cases[] = {
      {{"render", "--term", "-"}, 2},                                          // no output
      {{"render", "--term", "-", "-o", Out("x.gif")}, 2},                      // unknown format
      {{"render", proof, "--term", "-", "-o", Out("x.png")}, 2},               // both sources
      {{"render", proof, "-o", Out("x.png")}, 2},                              // no step
      {{"render", "--term", "-", "--region", "0,1", "-o", Out("x.png")}, 2},   // bad region
      {{"render", "--term", "-", "--scale", "0", "-o", Out("x.png")}, 2},      // no scale
      {{"render", "--term", "-", "--bogus", "-o", Out("x.png")}, 2},
      {{"render", proof, "--step", "7", "-o", Out("x.png")}, 1},               // no such step
      {{"render", Out("missing.eq"), "--step", "0", "-o", Out("x.png")}, 1},   // unreadable file
      {{"render", "--term", "<.--", "--region", "2,0,0,1", "-o", Out("x.png")}, 1},  // cuts the fork
      {{"render", "--term", "-", "--region", "0,5,0,1", "-o", Out("x.png")}, 1},     // outside the term
      {{"render", "--term", "-", "-o", Out("no/such/dir/x.png")}, 1},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.code, c.code) << c.args.back() << " " << c.args[1];
    EXPECT_EQ(run.err.rfind("vantik2-cli: ", 0), 0u) << run.err;
    // The first newline has to be the last character. With no message both sides would be npos and
    // agree, so the prefix test above is what rules out silence.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST_F(CliRender, EmptyAndHugeTerms) {
  // A term without columns still gives a picture, not an error.
  EXPECT_EQ(RunCli({"render", "--term", "", "-o", Out("empty.png")}).code, 0);
  std::string wide = "-";
  for (int i = 0; i < 3000; ++i) wide += ".x";
  const CliRun run = RunCli({"render", "--term", wide, "-o", Out("wide.png")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_GT(std::filesystem::file_size(Out("wide.png")), 0u);
}

namespace {

// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png) {
  // A PNG has 8 bytes of signature, then 4 of length and 4 of type for its header chunk, so the
  // width starts at 16 and the height at 20, high byte first: 00 00 40 00 gives 64 * 256 = 16384.
  // Without the cast, bytes from 128 up could count as negative. at() throws if the file is too
  // short.
  const auto at = [&](std::size_t i) {
    int value = 0;
    for (std::size_t k = 0; k < 4; ++k) value = value * 256 + static_cast<unsigned char>(png.at(i + k));
    return value;
  };
  return {at(16), at(20)};
}

}  // namespace

// Both styles size a picture by one rule: the scale asked for, or else the
// largest that keeps every side within 16384 pixels, named on standard
// error; a term too wide even at one pixel per unit is refused.
TEST_F(CliRender, BothStylesFitThePictureToTheLargestSideOrRefuse) {
  std::string wide = "-";
  for (int i = 1; i < 100000; ++i) wide += ".-";
  // The term is 199,999 characters, more than the 128 KiB Linux allows one argument, so it goes in
  // by file.
  const std::string wideFile = folder_.Write("wide.eq", "1\r\n0,(0,1),-1,0,0\r\n\r\n" + wide + "\r\n");
  // Wide and one wire high, so that each picture stays small in memory.
  const auto columns = [](int count) {
    std::string term = "-";
    for (int i = 1; i < count; ++i) term += ".-";
    return term;
  };
  // Group 1 is the scale used, group 2 the one asked for.
  const std::regex lowered(
      R"(vantik2-cli: drawn at (\d+) pixels per unit, not (\d+): a picture is at most 16384 pixels on a side\n)");
  struct Case {
    const char* name;
    std::vector<std::string> source;
    const char* scale;  // null: the default
    enum { kAsAsked, kLowered, kRefused } outcome;
  };
  const Case cases[] = {
      {"a short term as asked", {"--term", "-<.x.>-"}, "40", Case::kAsAsked},
      {"200 columns at a scale too large", {"--term", columns(200)}, "100000", Case::kLowered},
      {"5,000 columns at the default scale", {"--term", columns(5000)}, nullptr, Case::kLowered},
      {"100,000 columns", {wideFile, "--step", "0"}, nullptr, Case::kRefused},
  };
  for (const char* style : {"screen", "paper"}) {
    for (const Case& c : cases) {
      const std::string name = std::string(style) + ", " + c.name;
      std::vector<std::string> args = {"render"};
      args.insert(args.end(), c.source.begin(), c.source.end());
      args.insert(args.end(), {"--style", style, "-o", Out("p.png")});
      if (c.scale) args.insert(args.end(), {"--scale", c.scale});
      // A picture left by an earlier case would fail the check that a refusal writes nothing.
      std::filesystem::remove(Out("p.png"));
      const CliRun run = RunCli(args);
      if (c.outcome == Case::kRefused) {
        EXPECT_EQ(run.code, 1) << name;
        EXPECT_EQ(run.err, "vantik2-cli: the term is too big to draw\n") << name;
        EXPECT_FALSE(std::filesystem::exists(Out("p.png"))) << name;
        continue;
      }
      EXPECT_EQ(run.code, 0) << name << ": " << run.err;
      if (run.code != 0) continue;
      const auto [width, height] = PngSize(TTempFolder::Read(Out("p.png")));
      EXPECT_LE(std::max(width, height), 16384) << name;
      if (c.outcome == Case::kAsAsked) {
        EXPECT_EQ(run.err, "") << name;
        continue;
      }
      std::smatch said;
      // regex_match takes the whole of standard error, so the note has to be its only content.
      if (!std::regex_match(run.err, said, lowered)) {
        ADD_FAILURE() << name << ": the scale used is not named: " << run.err;
        continue;
      }
      EXPECT_EQ(said[2].str(), c.scale ? c.scale : "40") << name;
      // The scale named is the one used: asked for, it draws the same
      // picture without a word, and one more would not fit.
      const std::string used = said[1].str();
      // The arguments may already hold a --scale; this one comes after it and has to win.
      args.insert(args.end(), {"--scale", used});
      const CliRun again = RunCli(args);
      EXPECT_EQ(again.err, "") << name;
      EXPECT_EQ(PngSize(TTempFolder::Read(Out("p.png"))), std::pair(width, height)) << name;
      // The last argument is the scale just added, so this raises it by one pixel per unit.
      args.back() = std::to_string(std::stoi(used) + 1);
      EXPECT_NE(RunCli(args).err, "") << name << ": " << used << " + 1 fits too";
    }
  }
}
