/*
 * Runs the command line tool through RunCli and checks its exit code, output and error text.
 * Expected output is either written out or, for apply, made by calling the rewriting engine
 * directly. The codes tell outcomes apart: 0 for success, 1 for a refused rule, a failing proof or
 * a strict mismatch, 2 for a file that cannot be read or for arguments that make no sense. Proof
 * files are written to a temporary folder, some of them built step by step with the model's own
 * functions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/cli/cli_run.h"
#include "model/grid.h"
#include "model/proof.h"
#include "tests/temp_folder.h"
#include "rules/rewrite.h"
#include "rules/rule_step.h"
#include "rules/rule_numbers.h"

namespace {

// What the engine itself makes of a rule: the term and region apply prints.
std::string Applied(const char* term, TRegion region, std::int32_t rule) {
  TGrid source;
  source.Parse(term);
  const TRewrittenTerm result = Rewritten(source, rule, region);
  region = result.region;
  // The numbers stand in the order the tool prints them: anchor edge, far edge, first cell, end
  // cell.
  return result.term.ToText() + "\n" + std::to_string(region.anchorEdge) + "," + std::to_string(region.farEdge) + "," +
         std::to_string(region.firstCell) + "," + std::to_string(region.endCell) + "\n";
}

}  // namespace

// Without the strict flag any text is accepted with code 0 and repaired: "[]" gains a "_", "z"
// turns into ":?:", "-.." loses its empty columns, and an empty term prints an empty line.
TEST(Cli, NormalizeWritesTheTermBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"<-.-[t].>-", "<-.-[t].>-\n"}, {"-23", "-2\n"}, {")2", ")20\n"}, {"[]", "[_]\n"},
      {"z", ":?:\n"},                 {"x03", "-3\n"}, {"-..", "-\n"}, {"", "\n"},
  };
  for (const auto& [term, written] : cases) {
    const CliRun run = RunCli({"normalize", term});
    EXPECT_EQ(run.code, 0) << term;
    EXPECT_EQ(run.out, written) << term;
  }
}

TEST(Cli, StrictNormalizeFailsOnTextThatDoesNotReadBackAsItself) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* out;
    const char* errHolds;
  };
  // Bytes are counted from 1: "<.[t" reads as "<.[t]", so its four bytes agree and the difference
  // starts at byte 5. Of two "--strict" arguments one is the flag and the other the term, while a
  // single one is taken as the term.
  const Case cases[] = {
      {{"normalize", "--strict", "<-.-[t].>-"}, 0, "<-.-[t].>-\n", ""},
      {{"normalize", "x12'swap'", "--strict"}, 0, "x12'swap'\n", ""},
      {{"normalize", "--strict", "hello <.[t"}, 1, "", "reads as \":?::?:ll:?::?:<.[t]\", differing from byte 1"},
      {{"normalize", "--strict", "<.[t"}, 1, "", "differing from byte 5"},
      {{"normalize", "--strict", "--strict"}, 1, "", "reads as \"--:?::?::?::?::?::?:\""},
      // Without the flag nothing changes, a term that looks like it included.
      {{"normalize", "<.[t"}, 0, "<.[t]\n", ""},
      {{"normalize", "--strict"}, 0, "--:?::?::?::?::?::?:\n", ""},
      {{"normalize", "-", "-"}, 2, "", "normalize takes one TERM"},
  };
  // The messages print args[1], so each case needs at least two arguments.
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.code, c.code) << c.args[1];
    EXPECT_EQ(run.out, c.out) << c.args[1];
    // An empty errHolds is found in any text, so for the passing cases it is the next check that
    // demands silence.
    EXPECT_NE(run.err.find(c.errHolds), std::string::npos) << run.err;
    EXPECT_EQ(run.err.empty(), c.code == 0) << run.err;
  }
}

TEST(Cli, SelectPrintsTheTracedSpans) {
  struct Case {
    const char* term;
    const char* region;
    const char* out;
  };
  // The first two cases give the edges in opposite order and must print the same span. A region
  // that does not trace, or lies outside the term, prints "none" and is still a success.
  const Case cases[] = {
      {"-<.-x", "0,2,1,2", "0: 1..2 1..2\n"},
      {"-<.-x", "2,0,1,2", "0: 1..2 1..2\n"},
      {"-<.-x", "0,2,0,1", "0: 0..1 0..1\n"},
      {"<.--", "2,0,0,1", "none\n"},
      {"-.-", "0,9,0,1", "none\n"},
      {"-.-", "-1,0,0,0", "none\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli({"select", c.term, c.region});
    EXPECT_EQ(run.code, 0) << c.region;
    EXPECT_EQ(run.out, c.out) << c.term << " " << c.region;
  }
}

TEST(Cli, BadArgumentsFailWithAReason) {
  // Too few numbers, too many, none that are numbers, one that does not fit 32 bits, missing
  // arguments, an unknown command and no command at all.
  const std::vector<std::vector<std::string>> calls = {
      {"select", "-", "0,1,0"},       {"select", "-", "0,1,0,1,5"}, {"select", "-", "a,b,c,d"},
      {"select", "-", "0,1,0,99999999999"}, {"select", "-"}, {"normalize"}, {"frobnicate"}, {},
  };
  for (const auto& call : calls) {
    const CliRun run = RunCli(call);
    // The last call is empty and has no call[0] to print.
    EXPECT_NE(run.code, 0) << (call.empty() ? "" : call[0]);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, CheckReadsTheExamples) {
  std::vector<std::string> args = {"check"};
  for (const auto& entry : std::filesystem::directory_iterator(VANTIK_EXAMPLES))
    if (entry.path().extension() == ".eq") args.push_back(entry.path().string());
  // Without this a folder with no examples would leave nothing to check.
  ASSERT_GT(args.size(), 1u);
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  for (std::size_t i = 1; i < args.size(); ++i) EXPECT_NE(run.out.find(args[i] + ": "), std::string::npos);
}

TEST(Cli, CheckReportsFilesThatCannotBeRead) {
  const TTempFolder folder("vantik-cli");
  const std::string bad = folder.Write("bad.eq", "3\n1,(0,1),0,1,0\n\n-\n");
  // Both files are bad in different ways and both must be reported, so the first does not stop the
  // run. Broken contents are reported with a line number, a missing file with the system's reason.
  const CliRun run = RunCli({"check", bad, folder.Path("missing.eq")});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.out.find(bad + ":1: cannot be read"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("missing.eq: cannot be read: No such file or directory"), std::string::npos) << run.out;
}

TEST(Cli, RulesListsTheMenuWithSeparators) {
  const CliRun run = RunCli({"rules", "x22", "0,1,0,1"});
  EXPECT_EQ(run.code, 0);
  // Each line is a rule's number, a tab and its text. Separators carry the number 2 and the text
  // "-", and two may follow each other.
  EXPECT_EQ(run.out,
            "3\tA1.  col = id.col\n4\tA1.  col = col.id\n2\t-\n10\tB5.  x = x-.-x\n11\tB5.  x = -x.x-\n2\t-\n"
            "2\t-\n40\tr0.  T = !-T\n2\t-\n2\t-\n1\tManual\n");
  EXPECT_EQ(RunCli({"rules", "<.--", "2,0,0,1"}).out, "1\tManual\n");  // the region does not trace
  // The far edge 3 lies beyond this term of one column, so only Manual is left.
  EXPECT_EQ(RunCli({"rules", "-", "0,3,0,1"}).out, "1\tManual\n");
  for (const auto& call : std::vector<std::vector<std::string>>{{"rules", "x22"}, {"rules", "x22", "0,1"}}) {
    const CliRun bad = RunCli(call);
    EXPECT_EQ(bad.code, 2);
    EXPECT_FALSE(bad.err.empty());
  }
}

TEST(Cli, ApplyPrintsTheRewrittenTermAndTheRegionLeft) {
  struct Case {
    const char* term;
    const char* region;
    TRegion parsed;
    const char* rule;
  };
  const Case cases[] = {
      {"<-.-[t].>-", "1,2,1,2", {1, 2, 1, 2}, "1"},
      {"-", "0,1,0,1", {0, 1, 0, 1}, "40"},
      {"<.>", "2,0,0,1", {2, 0, 0, 1}, "49"},
      {"x22", "0,1,0,1", {0, 1, 0, 1}, "10"},
      {"<.--", "2,0,0,1", {2, 0, 0, 1}, "1"},  // Manual needs no region
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli({"apply", c.term, c.region, c.rule});
    EXPECT_EQ(run.code, 0) << c.term << " " << c.rule << ": " << run.err;
    // The expected text comes from the engine, so this checks that the tool passes term, region
    // and rule through unchanged.
    EXPECT_EQ(run.out, Applied(c.term, c.parsed, std::stoi(c.rule))) << c.term << " " << c.rule;
  }
  // One result is written out, so that the test does not rest on Applied alone.
  EXPECT_EQ(RunCli({"apply", "<-.-[t].>-", "1,2,1,2", "1"}).out, "<-.-[t].>-\n1,2,1,2\n");
}

TEST(Cli, ApplyRefusesARuleTheMenuWouldNotOffer) {
  // These are numbers the tool can read but does not offer here: rules that do not fit, the
  // separator's 2, numbers such as 0 and 99, and a rule on a region that does not trace. They give
  // code 1.
  const std::vector<std::vector<std::string>> refused = {
      {"apply", "x22", "0,1,0,1", "12"}, {"apply", "x22", "0,1,0,1", "2"},  {"apply", "x22", "0,1,0,1", "53"},
      {"apply", "x22", "0,1,0,1", "0"},  {"apply", "x22", "0,1,0,1", "99"}, {"apply", "<.--", "2,0,0,1", "3"},
      {"apply", "x--2.-x-2.-2x-", "0,3,0,3", "12"},
  };
  for (const auto& call : refused) {
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.code, 1) << call[3];
    EXPECT_TRUE(run.out.empty()) << call[3];
    EXPECT_NE(run.err.find("is not offered"), std::string::npos) << run.err;
  }
  // These are not accepted as rule numbers at all and give code 2; "3x" must not pass as 3.
  for (const char* rule : {"x", "3x", "", "1000"}) {
    const CliRun run = RunCli({"apply", "x22", "0,1,0,1", rule});
    EXPECT_EQ(run.code, 2) << rule;
    EXPECT_FALSE(run.err.empty());
  }
}

// Blocks with more than 9 wires on an edge, on which the rewrite builds
// only counts of one digit.
TEST(Cli, RulesAndApplyTakeWideBlocks) {
  // The expected lines begin and end with a line break so that a whole line must match: without
  // the first, "8" would also be found at the end of "18".
  const std::pair<std::vector<std::string>, const char*> offered[] = {
      {{"rules", "x55.-5-5", "0,2,0,1"}, "\n8\tB3.  x.ST = TS.x\n"},
      {{"rules", "x91-.x19-", "0,2,0,2"}, "\n18\tT13.  x-.x- = x.x\n"},
  };
  for (const auto& [call, line] : offered) {
    const CliRun run = RunCli(call);
    EXPECT_EQ(run.code, 0) << call[1];
    EXPECT_NE(run.out.find(line), std::string::npos) << call[1] << ":\n" << run.out;
  }
  const CliRun run = RunCli({"apply", "-!-7.:f:_:81g:.-)", "0,3,0,3", "45"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "!--------._x-------._:f::81g:._x.)-\n-1,0,0,9\n");
}

TEST(Cli, CheckReportsStepsThatDoNotFollow) {
  const TTempFolder folder("vantik-cli");
  TProof proof;
  proof.Step(0)->grid->Parse("<.>");
  TRegion region{0, 2, 0, 1};
  AppendRuleStep(proof, kRemoveForkJoinRule, region);
  // The region is set anew before each step, to fit the term that step starts from.
  region = {0, 1, 0, 1};
  AppendRuleStep(proof, kManualRule, region);
  proof.LastStep()->grid->Parse("-.-");
  proof.LastStep()->comment = "by hand";
  region = {0, 2, 0, 1};
  AppendRuleStep(proof, kIntroduceForkJoinRule, region);
  const std::string good = folder.Path("good.eq"), bad = folder.Path("bad.eq");
  ASSERT_TRUE(SaveProofFile(proof, good));
  // The term is changed after the rule made it, so the file claims a result that rule 50 does not
  // give. The good file is already saved and stays as it was.
  proof.LastStep()->grid->Parse("-.<.>");
  ASSERT_TRUE(SaveProofFile(proof, bad));

  const CliRun passing = RunCli({"check", good});
  EXPECT_EQ(passing.code, 0) << passing.out;
  // Steps are numbered from 0, so the hand-made one is 2. The starting term counts among the 4
  // steps but is neither a rule step nor hand-made. A hand-made step is listed without failing the
  // proof.
  EXPECT_EQ(passing.out, good + ":2: hand-made: by hand\n" + good + ": 4 steps, 2 rule steps, 1 hand-made, 0 failing\n");

  const CliRun failing = RunCli({"check", good, bad});
  EXPECT_EQ(failing.code, 1);
  EXPECT_NE(failing.out.find(bad + ":3: rule 50 \"line.  -.- = <.>\" gives "), std::string::npos) << failing.out;
  EXPECT_NE(failing.out.find(", not -.<.>\n"), std::string::npos) << failing.out;
  EXPECT_NE(failing.out.find(bad + ": 4 steps, 2 rule steps, 1 hand-made, 1 failing\n"), std::string::npos);

  // One proof fails and one file is missing: code 2 wins over code 1.
  const CliRun unreadable = RunCli({"check", bad, folder.Path("missing.eq")});
  EXPECT_EQ(unreadable.code, 2);
}

// A term whose columns do not connect fails, and so does a hand-made step
// that changes the outer arity; the hand-made step is still listed.
TEST(Cli, CheckReportsStepsWhoseWiresDoNotMeet) {
  const TTempFolder folder("vantik-cli");
  TProof proof;
  proof.Step(0)->grid->Parse("<-.-.>-");
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(proof, kManualRule, region);
  proof.LastStep()->grid->Parse("-");
  proof.LastStep()->comment = "fewer wires";
  const std::string file = folder.Path("wires.eq");
  ASSERT_TRUE(SaveProofFile(proof, file));

  const CliRun run = RunCli({"check", file});
  EXPECT_EQ(run.code, 1);
  // Columns are counted from 1 here, though steps are counted from 0. Only the first place where
  // the wires do not meet is named. Step 1 gets two lines, one for its arity and one for being
  // hand-made, but counts once among the 2 failing.
  EXPECT_EQ(run.out, file + ":0: the columns do not connect: column 1 gives 3 wires, column 2 takes 1\n" + file +
                         ":1: the hand-made step's outer arity is 1 in, 1 out, the step before's 2 in, 2 out\n" + file +
                         ":1: hand-made: fewer wires\n" + file + ": 2 steps, 0 rule steps, 1 hand-made, 2 failing\n");
}
