/*
 * Runs the simplify command on small terms and checks its exit code, the steps it prints, the
 * reason it gives and the proof it writes with -o. A printed step is a rule, a region and the term
 * made, split by tabs, so the end of the chain can be cut from the last line. Written proofs are
 * read back term by term and run through check. Exit 0 also covers a chain cut short, 2 is refused
 * input and 3 a failed write.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"
#include "tests/wide_terms.h"

namespace {

// A final newline adds no empty line and an empty text gives none, so a count of lines is a count
// of steps or messages.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lets a proof with CRLF line ends give the same terms as one with plain newlines.
std::string WithoutReturn(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The terms of a proof file: the third line of each step's three.
std::vector<std::string> ProofTerms(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(WithoutReturn(line));
  std::vector<std::string> terms;
  for (std::size_t i = 3; i < lines.size(); i += 3) terms.push_back(lines[i]);
  return terms;
}

// The last term a simplification printed, or the term itself where it
// printed no step.
std::string LastTerm(const std::string& term, const CliRun& run) {
  const std::vector<std::string> lines = Lines(run.out);
  return lines.empty() ? term : lines.back().substr(lines.back().rfind('\t') + 1);
}

// Shrinks by rule 55 to two wires, then by rule 5 to one.
const char* const kForkOmega = "<.w-";

}  // namespace

// The examples' terms: each is shrunk where a shrinking step applies, and
// left alone, with nothing printed, where none does.
TEST(CliSimplify, ShrinksTheExamplesTermsWhereAShrinkingRuleApplies) {
  // Maps a term to what simplify must end on, itself where no step applies. A new term in an
  // example needs an entry here.
  const std::map<std::string, std::string> simplest = {
      {"x.x", "x.x"},  // two crosses to wires would add cells
      {"--.--", "--"},
      {"--", "--"},
      {"-!-.-_--.-)-", "--"},
      {"<-.-[t].>-", "<-.-[t].>-"},
      {"<.>", "<.>"},
      {"-.-", "-"},
      {"-", "-"},
  };
  // Counts files, not terms; the check after the loop keeps a folder without examples from passing
  // untested.
  std::int32_t lastTerms = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VANTIK_EXAMPLES)) {
    if (entry.path().extension() != ".eq") continue;
    const std::vector<std::string> terms = ProofTerms(entry.path());
    ASSERT_FALSE(terms.empty()) << entry.path();
    ++lastTerms;
    for (const std::string& term : terms) {
      // Must end the test here, since at() below throws for a term without an entry.
      ASSERT_EQ(simplest.count(term), 1u) << "a term of " << entry.path() << " the table lacks: " << term;
      const CliRun run = RunCli({"simplify", term});
      ASSERT_EQ(run.code, 0) << term << ": " << run.err;
      EXPECT_EQ(LastTerm(term, run), simplest.at(term)) << term;
      // LastTerm gives the term itself for an empty output, so the equality above cannot show that
      // no step was printed.
      if (simplest.at(term) == term) {
        EXPECT_EQ(run.out, "") << term;
        EXPECT_NE(run.err.find("no shrinking step applies: the term is left as it is"), std::string::npos) << run.err;
      } else {
        EXPECT_NE(run.err.find("until no shrinking step applies"), std::string::npos) << run.err;
      }
    }
  }
  EXPECT_EQ(lastTerms, 3) << "the three examples";
}

TEST(CliSimplify, PrintsEachStepAsSearchDoesAndSaysWhyItStopped) {
  const CliRun run = RunCli({"simplify", kForkOmega});
  ASSERT_EQ(run.code, 0) << run.err;
  // A region is anchor edge, far edge, first cell, end cell: 0,2,0,1 spans both columns from their
  // first cell, and after rule 5 one column is left.
  EXPECT_EQ(run.out, "55\t0,2,0,1\t-.-\n5\t0,1,0,1\t-\n");
  EXPECT_EQ(run.err,
            "simplified in 2 steps, until no shrinking step applies: 3 cells, 2 columns, 0 crosses down to "
            "1 cell, 1 column, 0 crosses\n");
  // The limit leaves the first line of the full chain, and only the message tells that more could
  // be done.
  const CliRun limited = RunCli({"simplify", kForkOmega, "--max-steps", "1"});
  ASSERT_EQ(limited.code, 0) << limited.err;
  EXPECT_EQ(limited.out, "55\t0,2,0,1\t-.-\n");
  EXPECT_NE(limited.err.find("stopped at --max-steps 1, where a shrinking step still applies"), std::string::npos)
      << limited.err;
}

TEST(CliSimplify, TakesOnlyTheNamedRulesAndOnlyInsideTheRegion) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Rule 5 finds nothing until rule 55 has made two wires, so "5,12" prints no step, while "B1"
  // takes in rule 55 but not rule 5. The longer term holds the same block twice: region 2,4,0,1
  // shrinks the second only, and edges 0 and 1 enclose one column where rule 55 needs two.
  for (const Case& c : std::vector<Case>{
           {{kForkOmega, "--rules", "B1"}, "55\t0,2,0,1\t-.-\n"},
           {{kForkOmega, "--rules", "5,12"}, ""},
           {{kForkOmega, "--rules", "55,A1"}, "55\t0,2,0,1\t-.-\n5\t0,1,0,1\t-\n"},
           {{"<.w-.<.w-", "--region", "2,4,0,1"}, "55\t2,4,0,1\t<.w-.-.-\n5\t2,4,0,1\t<.w-\n"},
           {{"<.w-.<.w-", "--region", "(0,1),0,1"}, ""},
       }) {
    std::vector<std::string> args = {"simplify"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 0) << c.args[0] << " " << c.args.back() << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[0] << " " << c.args.back();
  }
  EXPECT_NE(RunCli({"simplify", "<.w-.<.w-", "--region", "0,1,0,1"}).err.find("inside the region"),
            std::string::npos);
}

TEST(CliSimplify, TheProofItWritesChecksAndAFailedWriteHasItsOwnCode) {
  TTempFolder folder("vantik-simplify");
  const std::string out = folder.Path("simpler.eq");
  const CliRun run = RunCli({"simplify", kForkOmega, "-o", out});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> terms = ProofTerms(out);
  EXPECT_EQ(terms, (std::vector<std::string>{kForkOmega, "-.-", "-"}));
  const CliRun check = RunCli({"check", out});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("2 rule steps, 0 hand-made, 0 failing"), std::string::npos) << check.out;
  std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder.Path("")), {});
  EXPECT_EQ(files, std::vector<std::filesystem::path>{out}) << "no temporary left beside it";

  const std::string missing = folder.Path("missing/simpler.eq");
  const CliRun failed = RunCli({"simplify", kForkOmega, "-o", missing});
  EXPECT_EQ(failed.code, 3);
  EXPECT_NE(failed.err.find("cannot write " + missing + ": "), std::string::npos) << failed.err;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CliSimplify, BadInputIsRefusedWithExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The lone wire "-" is a good term by itself, so the refusal comes from what follows it; edge 5,
  // for one, lies past its single column.
  for (const Case& c : std::vector<Case>{
           {{"x03"}, "reads back as"},
           {{}, "simplify takes one TERM"},
           {{"-", "-"}, "simplify takes one TERM"},
           {{"-", "--fast"}, "unknown option --fast"},
           {{"-", "--region", "0,1"}, "bad region"},
           {{"-", "--region", "0,5,0,1"}, "selects no cells of the term"},
           {{"-", "--rules", "zz"}, "bad rule \"zz\""},
           {{"-", "--rules", "1"}, "rewrites nothing"},
           {{"-", "--rules", "5,"}, "bad --rules"},
           {{"-", "--max-steps", "0"}, "bad --max-steps"},
           {{"-", "--seconds", "0"}, "bad --seconds \"0\" (expected a positive number up to 1e9)"},
           {{"-", "--seconds", "1e10"}, "bad --seconds \"1e10\""},
           {{"-", "--seconds", "soon"}, "bad --seconds \"soon\""},
           {{"-", "--seconds"}, "--seconds needs a value"},
           {{"-", "-o"}, "-o needs a value"},
       }) {
    std::vector<std::string> args = {"simplify"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.code, 2) << c.says;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // A term may start with wires: "--" is a term, not an option.
  EXPECT_EQ(RunCli({"simplify", "--.--"}).out, "5\t0,1,0,1\t--\n");
}

// A wide term takes long: --seconds stops it with the chain so far, which
// checks, and says so; exit as for --max-steps.
TEST(CliSimplify, SecondsStopsAWideTermWithTheChainSoFar) {
  TTempFolder folder("vantik-simplify");
  const std::string out = folder.Path("partial.eq");
  // Has to be too wide to finish in a second, or the message looked for below would not be
  // printed.
  const std::string term = CycledColumns(400);
  const auto start = std::chrono::steady_clock::now();
  const CliRun run = RunCli({"simplify", term, "--seconds", "1", "-o", out});
  // Thirty times the limit, so a slow machine passes but a run far past it fails.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("stopped at --seconds 1 after "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(", where a shrinking step may still apply: "), std::string::npos) << run.err;
  const std::vector<std::string> terms = ProofTerms(out);
  ASSERT_FALSE(terms.empty());
  EXPECT_EQ(terms.front(), term);
  // The file starts with the given term and each printed step adds one, so even an empty chain
  // holds one term.
  EXPECT_EQ(terms.size(), Lines(run.out).size() + 1);
  const CliRun check = RunCli({"check", out});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
}
