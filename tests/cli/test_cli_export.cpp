/*
 * Runs the command line's export and render commands on small proofs and checks the files they
 * write, their messages and their exit codes. A test writes its proof into a temporary folder,
 * runs the command there and reads the result back as text, or hands it to outside tools: pdflatex
 * or lualatex to typeset it, the pdf tools to get words, sizes and pixels out of it, xmllint to
 * check the SVG. Helpers turn that tool output into word boxes, rows and runs of dark pixels, so
 * that layout can be checked in points. Tests that must typeset something skip when LaTeX is
 * missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/cli/cli_run.h"
#include "tests/print_inputs.h"
#include "model/proof.h"
#include "rules/rule_catalogue.h"
#include "tests/temp_folder.h"
#include "tests/tex_compile.h"
#include "rules/rule_numbers.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder through its base, whose Path, Write, Read and Folder the
// tests use for their inputs and outputs. Export is for runs that must succeed silently; a test
// that expects a note or a failure calls RunCli itself.
class CliExport : public ::testing::Test, protected TTempFolder {
 protected:
  CliExport() : TTempFolder("vantik-cli-export") {}

  // Exports and expects it to work.
  std::string Export(const std::string& proof, const std::string& out, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"export", proof, "-o", Path(out)};
    // The extra options go last, so a call reads: export, proof, -o, file, options.
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << run.err;
    // A note on standard error fails the test even when the exit code is 0, so this helper also
    // proves that nothing was dropped, replaced or shrunk with a message.
    EXPECT_EQ(run.err, "");
    return Read(Path(out));
  }

  // pdflatex on a complete document of the folder; the errors of its log, or nothing.
  std::optional<std::string> Compile(const std::string& document) {
    // Changes into the folder first, because TeX writes its .log, .aux and .pdf to the current
    // folder and looks up \input names from there. With nonstopmode and halt-on-error, a TeX error
    // ends the run with a failing code instead of waiting for input.
    const std::string command = "cd " + ShellQuote(Folder().string()) +
                                " && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape " +
                                ShellQuote(document) + " >/dev/null 2>&1";
    // Success is nullopt rather than an empty string, so a test compares with std::nullopt and a
    // failure prints the log.
    if (RunCommand(command).code == 0) return std::nullopt;
    return Read(Path(fs::path(document).replace_extension(".log").string()));
  }
};

// VANTIK_EXAMPLES has to be defined as a string literal by the build; it is the folder of the
// example proofs, without a trailing slash.
std::string Example(const std::string& name) { return std::string(VANTIK_EXAMPLES) + "/" + name; }

// Whitespace runs as one blank: how names come back from a PDF's text.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// What each "=" of a proof carries, in order: a rule's short name, or its
// whole name, or a hand-made step's comment's first line.
std::vector<std::string> RelationNames(const std::string& path, bool full = false) {
  TProof proof;
  // A proof that fails to load is reported here but does not stop the test, so the caller still
  // has to check that the list is not empty.
  EXPECT_TRUE(LoadProofFile(proof, path));
  std::vector<std::string> names;
  // Starts at 1 because the first term has no "=" before it: a proof of 3 steps gives 2 names.
  for (std::int32_t i = 1; i < proof.StepCount(); ++i) {
    const TStep& step = *proof.Step(i);
    // A comment without a line break is taken whole, since find then gives npos and substr runs to
    // the end. Squeezing makes the names comparable with the text that NamesInOrder squeezes too.
    names.push_back(Squeezed(step.rule == kManualRule ? step.comment.substr(0, step.comment.find('\n'))
                             : full                   ? RuleName(step.rule)
                                                      : RuleShortName(step.rule)));
  }
  return names;
}

// Where in text the names stop being found one after the other: names.size() when all are.
std::size_t NamesInOrder(const std::string& text, const std::vector<std::string>& names) {
  const std::string squeezed = Squeezed(text);
  std::size_t at = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each search starts after the previous match, so a repeated name needs its own occurrence:
    // for A1, A1 the text "A1 = A1" gives 2, but "A1" alone gives 1, the index of the first name
    // not found.
    at = squeezed.find(names[i], at);
    if (at == std::string::npos) return i;
    at += names[i].size();
  }
  return names.size();
}

// Content order, so that the lines of one name are not mixed with those beside it.
std::string PdfText(const std::string& path) { return RunCommand("pdftotext -raw " + ShellQuote(path) + " -").out; }

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  // Moves on by one character, not by the word's length, so overlapping matches would each count.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Position and height in points as pdftotext reports them, with y the top of the word, measured
// downwards from the top of the page.
struct TWordBox {
  double x = 0, y = 0, height = 0;
};

// Where pdftotext finds the word on the first page, in reading order.
std::vector<TWordBox> Words(const std::string& pdf, const std::string& word) {
  const std::string html = RunCommand("pdftotext -bbox -f 1 -l 1 " + ShellQuote(pdf) + " -").out;
  // Captures xMin, yMin, yMax and the word's text; xMax is matched but not kept. The height is
  // yMax less yMin.
  const std::regex box(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<TWordBox> words;
  for (std::sregex_iterator it(html.begin(), html.end(), box), end; it != end; ++it)
    if ((*it)[4] == word) words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) - std::stod((*it)[2])});
  return words;
}

// The words by the line they stand on, top first, each line left to right.
std::vector<std::vector<TWordBox>> Rows(std::vector<TWordBox> words) {
  // Tops that differ by at most 1 point count as the same line and are ordered by x, so words at y
  // 100.0 and 100.4 go left to right rather than by that small difference.
  std::sort(words.begin(), words.end(), [](const TWordBox& a, const TWordBox& b) {
    return std::abs(a.y - b.y) > 1 ? a.y < b.y : a.x < b.x;
  });
  std::vector<std::vector<TWordBox>> rows;
  for (const TWordBox& word : words) {
    // Compares with the first word of the current row, not the latest one, so small differences
    // cannot add up along a line. Relies on the sort above; a row is created only together with
    // its first word and so is never empty.
    if (rows.empty() || std::abs(rows.back().front().y - word.y) > 1) rows.emplace_back();
    rows.back().push_back(word);
  }
  return rows;
}

// The first page as grey pixels (pdftoppm's PGM), dark where below 128.
struct TGreyPage {
  int width = 0, height = 0;
  std::string pixels;
  // Pixels lie row by row, one byte each. Without the cast, a light value such as 200 would be
  // negative where char is signed and count as dark. There is no range check, so x and y must lie
  // within the page.
  bool Dark(int x, int y) const { return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < 128; }
};

TGreyPage GreyPage(const std::string& pdf, int dpi) {
  // Without a file name for it, pdftoppm writes the page to standard output.
  const std::string pgm = RunCommand("pdftoppm -gray -f 1 -l 1 -r " + std::to_string(dpi) + " " + ShellQuote(pdf)).out;
  TGreyPage page;
  std::istringstream header(pgm);
  std::string magic;
  int maximum = 0;
  header >> magic >> page.width >> page.height >> maximum;
  // The header ends with a single whitespace character after the maximum value, and the raw pixels
  // follow at once. The +1 steps over that character; reading on with >> would also swallow pixels
  // that look like blanks.
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  // Output that is not a binary PGM, or is shorter than its header promises, gives a page of width
  // 0, which the caller must check before using the pixels.
  if (magic != "P5" || pgm.size() < start + static_cast<std::size_t>(page.width) * page.height) return {};
  page.pixels = pgm.substr(start);
  return page;
}

// The middles of the runs of dark pixels down column x.
std::vector<double> DarkRuns(const TGreyPage& page, int x) {
  std::vector<double> runs;
  for (int y = 0; y < page.height; ++y) {
    if (!page.Dark(x, y)) continue;
    // The inner loop stops on the first light row below the run, or at the page's end. The outer
    // loop's step then skips that row, which loses nothing since it is known to be light.
    const int top = y;
    while (y < page.height && page.Dark(x, y)) ++y;
    // y is already one past the run, hence the -1: dark rows 10 to 13 leave y at 14 and give a
    // middle of 11.5.
    runs.push_back((top + y - 1) / 2.0);
  }
  return runs;
}

// The tikzpictures of a document, in order.
std::vector<std::string> Pictures(const std::string& tex) {
  // Each picture runs from its \begin, options included, up to but without its \end. Should the
  // \end be lacking, the picture takes the rest of the text.
  std::vector<std::string> pictures;
  const std::string begin = "\\begin{tikzpicture}", end = "\\end{tikzpicture}";
  for (std::size_t at = tex.find(begin); at != std::string::npos; at = tex.find(begin, at + 1))
    pictures.push_back(tex.substr(at, tex.find(end, at) - at));
  return pictures;
}

// The command that fills a matched region in the exported TeX; the shading tests look for it to
// tell whether a term is marked.
const char kShadeFill[] = "\\fill[vantik shade]";

// Labels, annotations and comments with TeX's specials and text beyond Latin.
const char kAwkwardProof[] =
    "3\n1,(0,1),0,1,0\n\n:\\{}$&#^_%~:'a-b \xce\xbb'\n"
    "1,(0,1),0,1,1\n50% of $x & y_1 {\xc3\xa9} \xce\xbb ^~#\\ \xe4\xb8\xad \xff\n[\xce\x9b x<y>|\"]\n"
    "1,(0,1),-1,0,3\nA1.  col = id.col\n-\n";

// What xmllint finds wrong with the file, or nothing when it is well-formed XML.
std::optional<std::string> XmlErrors(const std::string& path) {
  // A missing xmllint is returned as an error, so a test that depends on the check fails instead
  // of passing without it.
  if (RunCommand("command -v xmllint >/dev/null").code != 0) return "xmllint is not installed (Debian: libxml2-utils)";
  const CliRun run = RunCommand("xmllint --noout " + ShellQuote(path));
  if (run.code == 0) return std::nullopt;
  return run.err;
}

// The control characters in the bytes, line feeds apart, as hex codes.
std::string ControlCharacters(const std::string& bytes) {
  // Each find is added as a blank and its decimal value, so byte 0x1B adds " 27". A clean result
  // is the empty string, which callers compare with. Tabs and carriage returns count as control
  // characters here.
  std::string found;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // The last byte has no successor; 0 stands in for it, which lies outside the range tested
    // below.
    const auto next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) found += " " + std::to_string(byte);
    // U+0080 to U+009F take two bytes in UTF-8, 0xC2 and then the code itself, so U+0085 is C2 85.
    // The second byte alone proves nothing, since it can also be part of another character.
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) found += " " + std::to_string(next);
  }
  return found;
}

}  // namespace

// Puts control characters inside labels, an annotation and a comment, and expects one note per
// output that counts them all and lists each code once. The literals are split after the \x
// escapes because such an escape takes in all hex digits that follow: "\x01b" would be the single
// character 0x1B.
TEST_F(CliExport, SvgAndTexDropControlCharactersWithOneNotePerOutput) {
  // A label, an atom's label and an annotation; a comment over the "=".
  const std::string term = "--.[a\x01" "b].:c\x7f\xc2\x85" "d:'e\x1b" "f'.--";
  const std::string proof =
      Write("control.eq", "2\n0,(0,1),-1,0,0\n\n" + term + "\n0,(0,1),-1,0,1\nby\x02" "hand\n" + term + "\n");
  // The term holds U+0001, U+007F, U+0085 and U+001B once each. The proof has that term twice and
  // U+0002 in its comment, so 4 + 4 + 1 = 9 characters but only 5 different codes.
  const std::string inTerm = "4 control characters (U+0001, U+001B, U+007F, U+0085)";
  const std::string inProof = "9 control characters (U+0001, U+0002, U+001B, U+007F, U+0085)";  // two terms
  const struct {
    std::vector<std::string> args;
    std::string out;
    std::string dropped;  // none for formats that hold them or draw them as glyphs
  } cases[] = {
      {{"render", "--term", term}, "screen.svg", inTerm},
      {{"render", "--term", term}, "screen.tex", inTerm},
      {{"render", "--term", term, "--style", "paper"}, "paper.svg", inTerm},
      {{"render", "--term", term, "--style", "paper"}, "paper.tex", inTerm},
      {{"export", proof}, "proof.svg", inProof},
      {{"export", proof}, "proof.tex", inProof},
      {{"render", "--term", term, "--style", "paper"}, "paper.pdf", inTerm},
      {{"export", proof}, "proof.pdf", inProof},
      {{"render", "--term", term}, "screen.png", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", Path(c.out)});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.code, 0) << c.out << ": " << run.err;
    EXPECT_EQ(run.err, c.dropped.empty() ? "" : "vantik2-cli: " + Path(c.out) + ": dropped " + c.dropped + " from the text\n")
        << c.out;
    // For a PDF only the note is checked, since its bytes are not plain text that could be
    // searched for stray characters. The PNG expects no note at all.
    if (c.dropped.empty() || c.out.ends_with(".pdf")) continue;
    const std::string written = Read(Path(c.out));
    EXPECT_EQ(ControlCharacters(written), "") << c.out;
    const bool svg = c.out.ends_with(".svg");
    if (svg) {
      EXPECT_EQ(XmlErrors(Path(c.out)), std::nullopt) << c.out;
    }
    // Every other character stays where it was.
    for (const char* text : {"ab", "cd", "ef"})
      EXPECT_NE(written.find(svg ? ">" + std::string(text) + "<" : "{" + std::string(text) + "}"), std::string::npos)
          << c.out << ": " << text;
  }
}

// Asking for key steps that do not exist must fail with code 1 before the output is touched,
// whether that output already exists or would be new.
TEST_F(CliExport, TheKeyStepsOfAProofWithoutAnyAreNotExported) {
  const std::string proof = Write("nokeys.eq", PrintableProofText(3));
  const std::string old = Write("old.tex", "old");
  for (const char* name : {"old.tex", "new.svg", "new.pdf"}) {
    const CliRun run = RunCli({"export", proof, "-o", Path(name), "--selection"});
    EXPECT_EQ(run.code, 1) << name;
    EXPECT_EQ(run.err, "vantik2-cli: --selection: the proof has no key steps\n") << name;
  }
  EXPECT_EQ(Read(old), "old");
  // The two entries are nokeys.eq and old.tex.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2) << "nothing new, no temporaries";
}

// Takes the names from the loaded proof and looks for them, in the same order, in a PDF typeset
// from the .tex and in the one exported directly, once with short and once with full names. The
// SVG check only looks for their presence.
TEST_F(CliExport, TexCompilesAndEveryFormatCarriesTheRuleNamesInOrder) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported document: " << *missing;
  for (const char* name : {"first-steps.eq", "crosses-and-bangs.eq", "fork-join.eq"}) {
    for (const bool full : {false, true}) {
      const std::vector<std::string> names = RelationNames(Example(name), full);
      const std::vector<std::string> extra = full ? std::vector<std::string>{"--names", "full"} : std::vector<std::string>{};
      const std::string how = std::string(name) + (full ? " (full names)" : " (short names)");
      // With no names, NamesInOrder would return 0 and equal the size, so the checks below would
      // pass without testing anything.
      ASSERT_FALSE(names.empty());
      Export(Example(name), "proof.tex", extra);
      ASSERT_EQ(Compile("proof.tex"), std::nullopt) << how;
      EXPECT_EQ(NamesInOrder(PdfText(Path("proof.pdf")), names), names.size()) << how << " through pdflatex";

      Export(Example(name), "direct.pdf", extra);
      EXPECT_EQ(NamesInOrder(PdfText(Path("direct.pdf")), names), names.size()) << how << " through Qt";

      // SVG keeps its text as text elements, each line of a name on its own.
      const std::string svg = Export(Example(name), "proof.svg", extra);
      for (const std::string& relation : names) {
        // Only the first word is looked for, because a long name may be broken over several text
        // elements.
        const std::string firstWord = relation.substr(0, relation.find(' '));
        EXPECT_NE(svg.find(">" + firstWord), std::string::npos) << how << ": " << relation;
      }
    }
  }
}

TEST_F(CliExport, AnyLabelOrCommentCompiles) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported document: " << *missing;
  const std::string proof = Write("awkward.eq", kAwkwardProof);
  // Calls RunCli directly because this export must print a note, which Export would report as a
  // failure.
  const CliRun run = RunCli({"export", proof, "-o", Path("awkward.tex"), "--names", "full"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "vantik2-cli: " + Path("awkward.tex") +
                         ": pdflatex cannot set \xe4\xb8\xad (U+4E2D), written as \"?\" (export --engine lualatex sets them)\n")
      << "the one character no font of pdflatex has, named";
  const std::string tex = Read(Path("awkward.tex"));
  // TeX's specials must come out escaped, or the document would not compile or would lose text: an
  // unescaped % starts a comment, and & and _ have meanings of their own. The Greek letter becomes
  // a math command, while the accented one stays as it is.
  EXPECT_NE(tex.find("50\\% of \\$x \\&"), std::string::npos) << tex;
  EXPECT_NE(tex.find("y\\_1 \\{\xc3\xa9\\} $\\lambda$"), std::string::npos) << tex;
  EXPECT_EQ(Compile("awkward.tex"), std::nullopt);
  // The proof also holds a lone byte 0xFF, which is never valid in UTF-8; written through
  // unchanged, it would make the SVG malformed.
  ASSERT_EQ(RunCli({"export", proof, "-o", Path("awkward.svg"), "--names", "full"}).code, 0);
  EXPECT_EQ(XmlErrors(Path("awkward.svg")), std::nullopt);
  // Reads the PDF that the Compile call above produced, so it has to come after it.
  EXPECT_NE(Squeezed(PdfText(Path("awkward.pdf"))).find("A1. col = id.col"), std::string::npos);
}

// Labels and comments in five scripts, and signs beyond them.
const char kScriptsProof[] =
    "4\n1,(0,1),0,1,0\n\n-.[\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82].-\n"               // Привет
    "1,(0,1),0,1,1\n\xe1\xbc\x88\xcf\x81\xcf\x87\xce\xae\n-.[\xe6\x95\xb0\xe5\xad\xa6].-\n"  // Ἀρχή, 数学
    "1,(0,1),0,1,1\n\xe2\x84\x95 \xf0\x9f\x99\x82\n-.:caf\xc3\xa9:.-\n"                           // ℕ 🙂, café
    "1,(0,1),-1,0,1\nend\n-\n";

// Exports one proof for both engines. For pdflatex the note must name the characters it cannot
// set; for lualatex there must be no note and no replacement sign. The checks that need no TeX
// come before the skip, so they run even where LuaLaTeX is missing.
TEST_F(CliExport, LuaLatexSetsEveryScriptThatPdflatexCannot) {
  const std::string proof = Write("scripts.eq", kScriptsProof);
  const CliRun pdflatex = RunCli({"export", proof, "-o", Path("plain.tex")});
  ASSERT_EQ(pdflatex.code, 0) << pdflatex.err;
  for (const char* named : {"\xd0\x9f (U+041F)", "\xe1\xbc\x88 (U+1F08)", "\xe6\x95\xb0 (U+6570)", "\xe2\x84\x95 (U+2115)",
                            "\xf0\x9f\x99\x82 (U+1F642)"})
    EXPECT_NE(pdflatex.err.find(named), std::string::npos) << named << " in " << pdflatex.err;

  Export(proof, "scripts.svg");
  EXPECT_EQ(XmlErrors(Path("scripts.svg")), std::nullopt);

  // Going through Export also checks that this engine prints no note.
  const std::string lua = Export(proof, "lua.tex", {"--engine", "lualatex"});
  EXPECT_NE(lua.find("\\setmainfont{Noto Serif}"), std::string::npos);
  // A character that cannot be set is written as "?", and the proof itself contains none, so a
  // single one would reveal a replacement.
  EXPECT_EQ(lua.find('?'), std::string::npos) << "every character written as itself";
  if (const auto missing = MissingLuaLatex()) GTEST_SKIP() << "cannot compile for LuaLaTeX: " << *missing;
  const CliRun compiled = RunCommand("cd " + ShellQuote(Folder().string()) +
                                     " && lualatex -interaction=nonstopmode -halt-on-error -no-shell-escape lua.tex");
  // The end of TeX's output is where a halting error appears, so only the last 2000 characters are
  // shown; shorter output is shown whole.
  ASSERT_EQ(compiled.code, 0) << compiled.out.substr(compiled.out.size() > 2000 ? compiled.out.size() - 2000 : 0);
  const std::string text = RunCommand("pdftotext " + ShellQuote(Path("lua.pdf")) + " -").out;
  for (const char* shown : {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "\xe1\xbc\x88\xcf\x81\xcf\x87\xce\xae",
                            "\xe6\x95\xb0\xe5\xad\xa6", "\xe2\x84\x95", "caf\xc3\xa9"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
  // TeX only logs a glyph that its font lacks and carries on with exit code 0, so neither the
  // compile nor its code would reveal the gap.
  EXPECT_EQ(Read(Path("lua.log")).find("Missing character"), std::string::npos) << "no glyph missing";
}

// Measures the vertical position of wires and "=" signs in pixels, for the direct PDF, the typeset
// document and pictures placed in an equation of running text.
TEST_F(CliExport, EveryEqualsSitsOnTheWireAxis) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported document: " << *missing;
  // Wires alone, and no names: down each column the "=" shows two bars and a term one wire.
  const std::string proof = Write("wires.eq", "3\n0,(0,1),0,1,0\n\n-\n0,(0,1),0,1,3\n\n-.-\n0,(0,1),0,1,3\n\n-\n");
  // Names and shading are turned off because their dark pixels would add runs to the columns and
  // spoil the sorting into wires and signs.
  Export(proof, "direct.pdf", {"--names", "none", "--shade", "none", "--crop"});
  Export(proof, "typeset.tex", {"--names", "none", "--shade", "none"});
  ASSERT_EQ(Compile("typeset.tex"), std::nullopt);
  // render's pictures in an equation of the text.
  for (const char* term : {"-", "-.-"})
    ASSERT_EQ(RunCli({"render", "--term", term, "--style", "paper", "-o", Path(std::string(term) == "-" ? "a.tex" : "b.tex")}).code, 0);
  // The pictures are not complete documents, so this one loads tikz itself. The empty page style
  // removes the page number, whose digits would count as further dark runs.
  Write("equation.tex", "\\documentclass{article}\n\\usepackage[T1]{fontenc}\\usepackage{lmodern}\\usepackage{tikz}\n"
                        "\\pagestyle{empty}\\begin{document}\n\\[ \\input{a} = \\input{b} \\]\n\\end{document}\n");
  ASSERT_EQ(Compile("equation.tex"), std::nullopt);
  // At this resolution a pixel is 72 / 1200 = 0.06 points, fine enough for the tolerances of 0.1
  // and 0.25 points below.
  constexpr int kDpi = 1200;
  for (const char* pdf : {"direct.pdf", "typeset.pdf", "equation.pdf"}) {
    const TGreyPage page = GreyPage(Path(pdf), kDpi);
    ASSERT_GT(page.width, 0) << pdf;
    std::vector<double> wires, signs;
    for (int x = 0; x < page.width; ++x) {
      const std::vector<double> runs = DarkRuns(page, x);
      // Sorts the columns by their number of dark runs: one is a wire, two are the bars of "=",
      // whose axis is the middle between them. Blank columns fall out.
      if (runs.size() == 1) wires.push_back(runs[0]);
      if (runs.size() == 2) signs.push_back((runs[0] + runs[1]) / 2);
    }
    ASSERT_FALSE(wires.empty()) << pdf;
    ASSERT_FALSE(signs.empty()) << pdf;
    const auto [wireLow, wireHigh] = std::minmax_element(wires.begin(), wires.end());
    // Pixels times 72 / kDpi are points. The spread between the highest and the lowest wire must
    // stay under 0.1 points, less than two pixels.
    EXPECT_LT((*wireHigh - *wireLow) * 72 / kDpi, 0.1) << pdf << ": one wire axis along the line";
    for (const double sign : signs)
      EXPECT_NEAR(sign * 72 / kDpi, wires.front() * 72 / kDpi, 0.25) << pdf << ": the bars' middle on the wire axis";
  }
}

// Exports the same 20 terms at three widths and checks both that no line sticks out of its box and
// that the page is at least as wide as asked.
TEST_F(CliExport, ADocumentSetsItsPageToTheWidth) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported document: " << *missing;
  const std::string proof = Write("wide.eq", PrintableProofText(20));
  for (const char* cm : {"8", "16", "30"}) {
    Export(proof, "wide.tex", {"--width", cm});
    ASSERT_EQ(Compile("wide.tex"), std::nullopt) << cm;
    // TeX reports a line wider than its box with this log message and still succeeds, so compiling
    // alone would not show it.
    EXPECT_EQ(Read(Path("wide.log")).find("Overfull \\hbox"), std::string::npos) << cm << " cm";
    std::istringstream size(RunCommand("pdfinfo " + ShellQuote(Path("wide.pdf")) + " | sed -n 's/^Page size: *//p'").out);
    double width = 0;
    size >> width;
    // Centimetres to points: 30 cm is 30 / 2.54 * 72, about 850 points, wider than an A4 page's
    // 595, so the page has to grow.
    EXPECT_GE(width, std::stod(cm) / 2.54 * 72) << cm << " cm: the lines are not cut off at the page's edge";
  }
}

// Exports the same three terms as a numbered page and as a cropped figure without names, then
// compares page sizes and the words found on them.
TEST_F(CliExport, CropWritesAFigureAndTheOptionsReachThePdf) {
  const std::string proof = Write("p.eq", PrintableProofText(3));
  Export(proof, "page.pdf", {"--numbers"});
  Export(proof, "figure.pdf", {"--crop", "--names", "none"});
  const auto pageSize = [&](const char* pdf) {
    return RunCommand("pdfinfo " + ShellQuote(Path(pdf)) + " | sed -n 's/^Page size: *//p'").out;
  };
  EXPECT_EQ(pageSize("page.pdf"), "595 x 842 pts (A4)\n");
  std::istringstream figure(pageSize("figure.pdf"));
  double width = 0, height = 0;
  std::string by;
  // The size reads like "595 x 842 pts", so the middle variable takes up the "x" between the two
  // numbers.
  figure >> width >> by >> height;
  EXPECT_GT(width, 50);
  EXPECT_LT(width, 300) << "as wide as three small terms";
  EXPECT_LT(height, 60) << "as tall as one line";
  // Three terms have two "=" between them, each with the name A1 and, when numbered, its own
  // number.
  EXPECT_EQ(Words(Path("page.pdf"), "A1").size(), 2u);
  EXPECT_EQ(Words(Path("page.pdf"), "(2)").size(), 1u) << "numbered";
  EXPECT_EQ(Words(Path("figure.pdf"), "A1").size(), 0u) << "no names";
  EXPECT_EQ(Words(Path("figure.pdf"), "(2)").size(), 0u) << "not numbered";
  const CliRun run = RunCli({"export", proof, "-o", Path("p.svg"), "--crop"});
  EXPECT_EQ(run.code, 2) << "a .svg has no pages to crop";
}

// A wire drawn piece by piece for each column would raise these counts, so the exact numbers prove
// that each one is a single path through the cross.
TEST_F(CliExport, EachWireIsOnePathAcrossItsColumns) {
  for (const char* name : {"w.svg", "w.tex"})
    ASSERT_EQ(RunCli({"render", "--term", "-.-.x.-", "--style", "paper", "-o", Path(name)}).code, 0) << name;
  const std::string svg = Read(Path("w.svg")), tex = Read(Path("w.tex"));
  EXPECT_EQ(Count(svg, "<polyline"), 2) << "two wires through the cross";
  EXPECT_EQ(Count(svg, "<line"), 0);
  EXPECT_EQ(Count(tex, "\\draw[vantik wire]"), 2) << tex;
  EXPECT_EQ(XmlErrors(Path("w.svg")), std::nullopt);
}

TEST_F(CliExport, ContinuedLinesStartWithAnEqualsUnderTheFirstLinesEquals) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported document: " << *missing;
  const std::string proof = Write("nine.eq", PrintableProofText(9));
  // Qt breaks the lines of the .pdf; TeX those of the .tex, at its \linewidth.
  Export(proof, "direct.pdf", {"--width", "9"});
  Export(proof, "typeset.tex", {"--width", "9"});
  ASSERT_EQ(Compile("typeset.tex"), std::nullopt);
  for (const char* pdf : {"direct.pdf", "typeset.pdf"}) {
    // Only the "=" signs are collected, so the first box of a row is the leftmost sign on that
    // line.
    const std::vector<std::vector<TWordBox>> rows = Rows(Words(Path(pdf), "="));
    ASSERT_GE(rows.size(), 3u) << pdf << ": nine terms in 9 cm";
    for (std::size_t r = 1; r < rows.size(); ++r)
      EXPECT_NEAR(rows[r].front().x, rows[0].front().x, 0.5) << pdf << ": line " << r;
  }

  // A fixed number of terms per line, and one scale for every line.
  Export(proof, "forced.pdf", {"--steps-per-line", "4", "--width", "4"});
  const std::vector<std::vector<TWordBox>> rows = Rows(Words(Path("forced.pdf"), "="));
  // The signs number 3 + 4 + 1 = 8 for nine terms: the first term has none before it, while the
  // later lines begin with theirs.
  ASSERT_EQ(rows.size(), 3u) << "4 + 4 + 1 terms";
  EXPECT_EQ(rows[0].size(), 3u);
  EXPECT_EQ(rows[1].size(), 4u);
  for (const std::vector<TWordBox>& row : rows)
    for (const TWordBox& sign : row) EXPECT_NEAR(sign.height, rows[0][0].height, 0.01) << "the same size on every line";
  EXPECT_LT(rows[0][0].height, Words(Path("direct.pdf"), "=").front().height * 0.9) << "smaller, to fit 4 cm";
  const std::string forced = Export(proof, "forced.tex", {"--steps-per-line", "4"});
  // A penalty of -10000 forces a break in TeX and 0 merely allows one, so nine terms in fours give
  // two forced breaks and no optional ones.
  EXPECT_EQ(Count(forced, "\\penalty-10000"), 2) << "TeX breaks after the fourth and the eighth term";
  EXPECT_EQ(Count(forced, "\\penalty0"), 0) << "and nowhere else";

  // A term too tall for a page is made smaller, never split, and said so.
  const std::string tall = Write("tall.eq", "2\n1,(0,1),0,1,0\n\n-9-9-9-9-9-9\n1,(0,1),-1,0,3\nA1.\n-\n");
  // The shrunk term is announced on standard error, so this run cannot go through Export.
  const CliRun run = RunCli({"export", tall, "-o", Path("tall.pdf")});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "vantik2-cli: " + Path("tall.pdf") + ": the term of step 0 is too large for a line and drawn smaller\n");
  // Counts the lines of pdfinfo's output that give a page total of 1; the printed "1" therefore
  // means the tall term stayed on a single page.
  EXPECT_EQ(RunCommand("pdfinfo " + ShellQuote(Path("tall.pdf")) + " | grep -c '^Pages:.* 1$'").out, "1\n");
}

// With one term per line, the pictures correspond to the terms by index, so each can be checked
// for marks on its own. Term i is marked where step i + 1 was rewritten by a rule, so the last
// term has no mark.
TEST_F(CliExport, ShadesWhereTheNextRuleMatchedAndElidesWhatTheSelectionLeavesOut) {
  const std::string proof = Write("six.eq", PrintableProofText(6, {0, 3, 5}));
  const std::vector<std::string> lines = Pictures(Export(proof, "all.tex", {"--steps-per-line", "1"}));
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].find(kShadeFill) != std::string::npos, i + 1 < lines.size()) << "term " << i;
  const std::string all = Export(proof, "all.tex");
  // Six terms have five "=" signs, each with the name A1, and without a selection nothing is
  // elided.
  EXPECT_EQ(Count(all, "{A1}"), 5);
  EXPECT_EQ(Count(all, "{$=$...$=$}"), 0);

  // Hatched, or not marked at all; either way every term stays where it was.
  const struct {
    const char* shade;
    int tinted, hatched;
  } shades[] = {{"tint", 5, 0}, {"hatch", 0, 5}, {"none", 0, 0}};
  for (const auto& c : shades) {
    const std::vector<std::string> marked = Pictures(Export(proof, "marked.tex", {"--shade", c.shade}));
    // The bare export is indexed with the same i below, so a different number of pictures has to
    // stop the test here.
    ASSERT_EQ(marked.size(), lines.size()) << c.shade;
    int tinted = 0, hatched = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
      tinted += marked[i].find(kShadeFill) != std::string::npos;
      hatched += marked[i].find("\\draw[vantik hatch]") != std::string::npos;
      // Takes a picture up to its first semicolon, its options and first statement. Comparing that
      // part with an export without marks shows whether the marking changed how the picture is set
      // up.
      const auto box = [](const std::string& picture) { return picture.substr(0, picture.find(";")); };
      EXPECT_EQ(box(marked[i]), box(Pictures(Export(proof, "bare.tex", {"--shade", "none"}))[i])) << c.shade << " " << i;
    }
    EXPECT_EQ(tinted, c.tinted) << c.shade;
    EXPECT_EQ(hatched, c.hatched) << c.shade;
  }

  // Step 2 made by hand: nothing was matched in step 1.
  const std::string byHand = Write("hand.eq", "3\n1,(0,1),0,1,0\n\n-\n1,(0,1),0,1,3\nA1.\n-\n1,(0,1),-1,0,1\nb\n-\n");
  // Term 0 is followed by an A1 step and is shaded; term 1 is followed by the manual step and is
  // not.
  const std::vector<std::string> handLines = Pictures(Export(byHand, "hand.tex", {"--steps-per-line", "1"}));
  ASSERT_EQ(handLines.size(), 3u);
  EXPECT_NE(handLines[0].find(kShadeFill), std::string::npos);
  EXPECT_EQ(handLines[1].find(kShadeFill), std::string::npos);

  // The key steps are 0, 3 and 5. No two of them are neighbours, so both signs between them are
  // elided, no rule name remains and no term keeps its shade.
  const std::string keys = Export(proof, "keys.tex", {"--selection"});
  EXPECT_EQ(Count(keys, "{$=$...$=$}"), 2) << "steps 1-2 and 4 are left out";
  EXPECT_EQ(Count(keys, "{A1}"), 0);
  EXPECT_EQ(Count(keys, kShadeFill), 0) << "no term is followed by the step its region was rewritten for";
}

TEST_F(CliExport, DocumentAsksForNoPackageBeyondLatexBaseAndPictures) {
  const std::string tex = Export(Example("crosses-and-bangs.eq"), "proof.tex");
  const std::regex package(R"(\\usepackage(\[[^\]]*\])?\{([^}]*)\})");
  std::vector<std::string> packages;
  for (std::sregex_iterator it(tex.begin(), tex.end(), package), end; it != end; ++it) packages.push_back((*it)[2]);
  EXPECT_EQ(packages, (std::vector<std::string>{"geometry", "fontenc", "lmodern", "tikz"}));
  EXPECT_EQ(tex.find("\\fontfamily"), std::string::npos) << "no Times or Helvetica, which texlive-fonts-recommended holds";
}

// Puts the exported fragment into three kinds of document, each with only the preamble that the
// fragment itself states, and checks that it compiles and stays within the line width, even in a
// narrow column.
TEST_F(CliExport, FragmentFitsWhereItIsPutUnderItsOwnPreamble) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported fragment: " << *missing;
  // Wide enough that a line of a column holds only a few of its terms.
  const std::string proof = Write("wide.eq", PrintableProofText(12));
  const struct {
    const char* documentClass;
    const char* begin;
    const char* end;
  } places[] = {
      {"\\documentclass{article}", "", ""},
      {"\\documentclass[twocolumn]{article}", "", ""},
      {"\\documentclass{beamer}", "\\begin{frame}", "\\end{frame}"},
  };
  for (const char* example : {"fork-join.eq", "crosses-and-bangs.eq", "first-steps.eq", "wide.eq"}) {
    const std::string fragment =
        Export(std::string(example) == "wide.eq" ? proof : Example(example), "fragment.tex", {"--fragment"});
    // rfind with position 0 can match only at the start, so 0 means that the text begins with this
    // prefix.
    ASSERT_EQ(fragment.rfind("% Preamble: ", 0), 0u) << fragment.substr(0, 80);
    EXPECT_EQ(fragment.find("\\documentclass"), std::string::npos);
    // The prefix "% Preamble: " is 12 characters long; what follows it on the first line is the
    // preamble to paste into the document.
    const std::string preamble = fragment.substr(12, fragment.find('\n') - 12);
    EXPECT_NE(preamble.find("\\usepackage{lmodern}"), std::string::npos) << "Type 1 fonts, not bitmaps";
    for (const auto& place : places) {
      // Rewritten for each place; fragment.tex lies in the same folder, where \input finds it.
      // Beamer needs its frame around the text.
      Write("document.tex", std::string(place.documentClass) + "\n" + preamble + "\n\\begin{document}\n" + place.begin +
                                "Before.\n\n\\input{fragment}\nAfter.\n" + place.end + "\n\\end{document}\n");
      EXPECT_EQ(Compile("document.tex"), std::nullopt) << example << " in " << place.documentClass;
      EXPECT_EQ(Read(Path("document.log")).find("Overfull \\hbox"), std::string::npos)
          << example << " in " << place.documentClass;
    }
  }
}

// Sets the same words once by hand at known sizes and once through the fragment, then compares the
// heights of their boxes in the finished PDF.
TEST_F(CliExport, NamesNumbersAndSignsAreSetAtTheDocumentsOwnSizes) {
  if (const auto missing = MissingLatex()) GTEST_SKIP() << "cannot compile the exported fragment: " << *missing;
  const std::string fragment = Export(Write("p.eq", PrintableProofText(3)), "fragment.tex", {"--fragment", "--numbers"});
  const std::string preamble = fragment.substr(12, fragment.find('\n') - 12);
  // The same words set in the text: their boxes are as tall as those of the chain.
  Write("document.tex", "\\documentclass{article}\n" + preamble +
                            "\n\\begin{document}\n{\\footnotesize A1 (9)} {\\small t} $=$\n\n\\input{fragment}\n"
                            "See~(\\ref{fragment:2}).\n\\end{document}\n");
  ASSERT_EQ(Compile("document.tex"), std::nullopt);
  // The first run only writes the labels to the .aux file; without a second one, \ref would print
  // question marks instead of the number.
  ASSERT_EQ(Compile("document.tex"), std::nullopt) << "the second run reads the labels";
  // A rule's name (\\footnotesize), a box's label (\\small), "=" (\\normalsize);
  // the number under an "=" as the text's \\footnotesize number.
  const std::pair<const char*, const char*> sameSize[] = {{"A1", "A1"}, {"t", "t"}, {"=", "="}, {"(9)", "(1)"}, {"(9)", "(2)"}};
  for (const auto& [inText, inChain] : sameSize) {
    // Both searches read the first page in reading order, so the front box is the word typed above
    // the fragment. The "(2)." of the reference is another word because of its full stop and does
    // not get into the chain's boxes.
    const std::vector<TWordBox> text = Words(Path("document.pdf"), inText), chain = Words(Path("document.pdf"), inChain);
    ASSERT_FALSE(text.empty()) << inText;
    // When both words are the same, the list holds the typed one too, so at least 2 are needed to
    // show that the chain has one. The std::string makes this a comparison of text, not of
    // pointers.
    ASSERT_GE(chain.size(), inText == std::string(inChain) ? 2u : 1u) << inChain << ": in the text and the chain";
    for (const TWordBox& box : chain) EXPECT_NEAR(box.height, text.front().height, 0.01) << inChain;
  }
  EXPECT_NE(RunCommand("pdftotext " + ShellQuote(Path("document.pdf")) + " -").out.find("See (2)."), std::string::npos)
      << "each step's number is a label";
  // Bitmap fonts show up as Type 3 in a PDF, so grep must count no such line.
  EXPECT_EQ(RunCommand("pdffonts " + ShellQuote(Path("document.pdf")) + " | grep -c 'Type 3'").out, "0\n");
}

// Code 2 stands for a request that cannot be carried out as written, code 1 for an output whose
// folder does not exist. After all the calls, the input must be unchanged and be the only entry in
// the folder.
TEST_F(CliExport, RefusesWhatItCannotDoAndLeavesNoPartialOutput) {
  const std::string proof = Write("p.eq", PrintableProofText(3));
  const std::string before = Read(proof);
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{"export", proof, "-o", proof}, 2},                                  // over its input
      {{"export", proof, "-o", Path("p.png")}, 2},                          // not an export format
      {{"export", proof, "-o", Path("p.pdf"), "--fragment"}, 2},            // a fragment is TeX
      {{"export", proof, "-o", Path("p.tex"), "--steps-per-line", "0"}, 2},
      {{"export", proof, "-o", Path("p.tex"), "--width", "wide"}, 2},
      {{"export", proof, "-o", Path("p.tex"), "--colour"}, 2},
      {{"export", proof}, 2},
      {{"export", Folder().string(), "-o", Path("p.tex")}, 2},             // a folder is no proof
      {{"export", proof, "-o", Path("missing/p.tex")}, 1},                  // no folder to write into
  };
  // The cases share one folder, so a file left behind by any of them shows up in the checks after
  // the loop.
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.code, c.code) << c.args.back() << ": " << run.err;
    EXPECT_NE(run.err.find("vantik2-cli: "), std::string::npos) << c.args.back();
  }
  EXPECT_EQ(Read(proof), before);
  for (const char* name : {"p.png", "p.pdf", "p.tex"}) EXPECT_FALSE(fs::exists(Path(name))) << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1) << "no temporaries left";
}

// Recognises each format by its first bytes, then looks into the TeX and SVG for the paper style's
// own settings.
TEST_F(CliExport, RenderDrawsThePaperStyleInEveryFormat) {
  const std::pair<const char*, const char*> formats[] = {
      {"t.png", "\x89PNG"}, {"t.pdf", "%PDF"}, {"t.svg", "<?xml"}, {"t.tex", "% Needs"}};
  for (const auto& [name, magic] : formats) {
    const CliRun run = RunCli({"render", "--term", "-<.x'swap'.>-", "--style", "paper", "-o", Path(name)});
    ASSERT_EQ(run.code, 0) << name << ": " << run.err;
    EXPECT_EQ(Read(Path(name)).rfind(magic, 0), 0u) << name;
  }
  const std::string tex = Read(Path("t.tex"));
  EXPECT_NE(tex.find("\\begin{tikzpicture}[vantik,"), std::string::npos) << "lengths in layout units, from the styles";
  EXPECT_NE(tex.find("vantik/.style={x=1.4em,y=-1.4em,"), std::string::npos) << "which the file defines";
  EXPECT_EQ(tex.find("\\fontfamily"), std::string::npos) << "the document's own roman";
  EXPECT_NE(Read(Path("t.svg")).find(">swap</text>"), std::string::npos);
  // The selection in the paper style's shade, not the screen's highlight.
  ASSERT_EQ(RunCli({"render", "--term", "-<.-x", "--region", "0,2,1,2", "--style", "paper", "-o", Path("s.svg")}).code, 0);
  const std::string shaded = Read(Path("s.svg"));
  EXPECT_NE(shaded.find("#b0bed4"), std::string::npos);
  EXPECT_EQ(shaded.find("#c8e6e6"), std::string::npos);
  EXPECT_EQ(shaded.find("#785050"), std::string::npos);
  // An unknown style and an option that the paper style does not take are both refused with code
  // 2, and neither may leave a file.
  EXPECT_EQ(RunCli({"render", "--term", "-", "--style", "print", "-o", Path("u.png")}).code, 2);
  EXPECT_EQ(RunCli({"render", "--term", "-", "--style", "paper", "--spacing", "-o", Path("u.png")}).code, 2);
  EXPECT_FALSE(fs::exists(Path("u.png")));
}
