// An output past the file size limit (ulimit -f) fails with a reason, and
// whatever stood at its path stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/cli_run.h"
#include "tests/print_inputs.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class CliSizeLimit : public ::testing::Test, protected TTempFolder {
 protected:
  CliSizeLimit() : TTempFolder("vantik-cli-size-limit") {}
};

}  // namespace

TEST_F(CliSizeLimit, AnExportPastTheLimitLeavesTheOutputAsItWas) {
  const std::string proof = Write("big.eq", PrintableProofText(300));
  const std::string old(3000, 'o');
  // A linked output is written in place, since a rename would part its names.
  enum TStanding { kNone, kPlain, kLinked };
  struct Case {
    const char* output;
    TStanding standing;
  };
  const Case cases[] = {{"linked.tex", kLinked}, {"plain.tex", kPlain}, {"plain.pdf", kPlain}, {"new.tex", kNone}};
  for (const Case& c : cases) {
    const std::string output = Path(c.output);
    if (c.standing != kNone) Write(c.output, old);
    if (c.standing == kLinked) fs::create_hard_link(output, Path("other-name.tex"));
    const CliRun run =
        RunCommand("ulimit -f 1; exec " + std::string(VANTIK_CLI) + " export " + ShellQuote(proof) + " -o " +
                   ShellQuote(output));
    EXPECT_EQ(run.code, 1) << c.output << ": " << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << c.output << ": " << run.err;
    if (c.standing != kNone) {
      EXPECT_TRUE(Read(output) == old) << c.output << " changed";
    } else {
      EXPECT_FALSE(fs::exists(output)) << c.output;
    }
    if (c.standing == kLinked) {
      EXPECT_TRUE(Read(Path("other-name.tex")) == old) << "its other name changed";
    }
    for (const auto& entry : fs::directory_iterator(Folder()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".vantik2-")) << c.output << ": " << entry.path();
  }
}
