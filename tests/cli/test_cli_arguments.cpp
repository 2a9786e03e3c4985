// A REGION as the editor's region box shows it, and a RULE by its name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/temp_folder.h"

namespace {
// Reads the whole file in binary mode, so that line endings come back unchanged. A file that
// cannot be opened gives an empty string, so the caller must also check that the result is not
// empty.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// Runs each call twice, once per way of writing the region, and compares the two outputs. The
// plain comma form is the reference: "0,2,1,2" has edges 0 and 2, firstCell 1 and endCell 2, so
// its partner is "(1,2),0,2".
TEST(CliArguments, EveryCommandTakesTheRegionBoxsFormAsTheSameRegion) {
  struct Case {
    const char* term;
    const char* fields;  // anchorEdge,farEdge,firstCell,endCell
    const char* box;     // (firstCell,endCell),anchorEdge,farEdge
  };
  const Case cases[] = {
      {"-<.-x", "0,2,1,2", "(1,2),0,2"},
      {"-<.-x", "2,0,1,2", "(1,2),2,0"},
      {"x22", "0,1,0,1", "(0,1),0,1"},
      {"<-.-[t].>-", "1,2,1,2", "(1,2),1,2"},
      {"-.-", "-1,0,0,0", "(0,0),-1,0"},
  };
  const TTempFolder folder("vantik-arguments");
  for (const Case& c : cases)
    for (const char* command : {"select", "rules"}) {
      const CliRun fields = RunCli({command, c.term, c.fields});
      const CliRun box = RunCli({command, c.term, c.box});
      // The reference has to succeed first: two failing calls could print the same nothing and
      // still compare equal.
      ASSERT_EQ(fields.code, 0) << command << " " << c.fields << ": " << fields.err;
      EXPECT_EQ(box.code, 0) << command << " " << c.box << ": " << box.err;
      EXPECT_EQ(box.out, fields.out) << command << " " << c.term << " " << c.box;
    }
  const CliRun fields = RunCli({"apply", "x22", "0,1,0,1", "10"});
  const CliRun box = RunCli({"apply", "x22", "(0,1),0,1", "10"});
  ASSERT_EQ(fields.code, 0) << fields.err;
  EXPECT_EQ(box.code, 0) << box.err;
  EXPECT_EQ(box.out, fields.out);
  // The result of render is a file here, so the two pictures are compared byte by byte.
  const std::string fieldsSvg = folder.Path("fields.svg"), boxSvg = folder.Path("box.svg");
  ASSERT_EQ(RunCli({"render", "--term", "-<.-x", "--region", "0,2,1,2", "-o", fieldsSvg}).code, 0);
  ASSERT_EQ(RunCli({"render", "--term", "-<.-x", "--region", "(1,2),0,2", "-o", boxSvg}).code, 0);
  EXPECT_EQ(Bytes(boxSvg), Bytes(fieldsSvg));
  // Two missing files would both read as empty and pass the comparison above.
  EXPECT_FALSE(Bytes(boxSvg).empty());
}

// The strings break the form in different ways: a field missing, a bracket left open, a comma
// missing or left over, text after the end, a number beyond 32 bits. Each call must end with code
// 2, print nothing to standard output and show the box's form in the error.
TEST(CliArguments, AMalformedRegionIsRefusedNamingBothForms) {
  for (const char* region : {"(0,1),0", "(0,1,0,1", "(0,1)0,1", "(0,1),0,1,", "(0,1),0,1x", "()", "(0,1),(0,1)",
                             "0,1,(0,1)", "(0,1),0,99999999999", "(0,1)"}) {
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"select", "-", region}, {"rules", "-", region}, {"apply", "-", region, "1"}}) {
      const CliRun run = RunCli(call);
      EXPECT_EQ(run.code, 2) << call[0] << " " << region;
      EXPECT_TRUE(run.out.empty()) << call[0] << " " << region;
      EXPECT_NE(run.err.find("(firstCell,endCell),anchorEdge,farEdge"), std::string::npos) << run.err;
    }
  }
}

// The call by number is the reference: for "-<.-x" and this region, "B2" must print exactly what
// 32 prints.
TEST(CliArguments, ApplyTakesARulesNameOrItsShortNameWhereTheMenuOffersOneOfThem) {
  struct Case {
    const char* term;
    const char* region;
    const char* name;
    const char* number;
  };
  const Case cases[] = {
      {"x22", "0,1,0,1", "r0", "40"},                  // r0 names three rules; one is offered
      {"-<.-x", "0,2,1,2", "B2", "32"},
      {"x22", "0,1,0,1", "B5.  x = -x.x-", "11"},      // the whole name, as the menu shows it
      {"x22", "(0,1),0,1", "Manual", "1"},
      {"<.--", "2,0,0,1", "Manual", "1"},
  };
  for (const Case& c : cases) {
    const CliRun byNumber = RunCli({"apply", c.term, c.region, c.number});
    const CliRun byName = RunCli({"apply", c.term, c.region, c.name});
    ASSERT_EQ(byNumber.code, 0) << byNumber.err;
    EXPECT_EQ(byName.code, 0) << c.name << ": " << byName.err;
    EXPECT_EQ(byName.out, byNumber.out) << c.name;
  }
}

// Code 2 stands for a name that cannot be used as given, being ambiguous or not recognised; code 1
// for a name that is known but has no rule offered here. Case matters: "T12" is known, "t12" is a
// bad rule.
TEST(CliArguments, ApplySaysWhichRulesAShortNameLeavesOpenOrThatNoneIsOffered) {
  struct Case {
    const char* region;
    const char* name;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"0,1,0,1", "B5", 2, "\"B5\" names rules 10 and 11, each offered for this region"},
      {"0,1,0,1", "A1", 2, "\"A1\" names rules 3 and 4, each offered for this region"},
      {"0,1,0,1", "T12", 1, "no rule named \"T12\" (rules 20, 21, 22 and 23) is offered for this region"},
      {"0,1,0,1", "B5.  x = x.x", 2, "bad rule"},
      {"0,1,0,1", "t12", 2, "bad rule"},
      {"0,1,0,1", ".", 2, "bad rule"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli({"apply", "x22", c.region, c.name});
    EXPECT_EQ(run.code, c.code) << c.name;
    EXPECT_TRUE(run.out.empty()) << c.name;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
  }
}
