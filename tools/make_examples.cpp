// Builds the example proofs and saves them with TProof::SaveToFile, so that
// the files in examples/ are exactly what the program writes.
#include <iostream>
#include <string>

#include "proof.h"
#include "text_table.h"

namespace {

struct ManualStep {
  const char* term;
  const char* comment;
  TRegion region;
};

bool Write(const std::string& path, const char* start, std::initializer_list<ManualStep> steps) {
  TProof proof;
  proof.Step(0)->grid->Parse(start);
  for (const ManualStep& s : steps) {
    TRegion region = s.region;
    proof.AddStep(1, region);
    proof.LastStep()->grid->Parse(s.term);
    proof.LastStep()->comment = s.comment;
  }
  if (!proof.SaveToFile(path)) {
    std::cerr << "make-examples: cannot write " << path << "\n";
    return false;
  }
  std::cout << path << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "examples";
  CreateTextTable();
  bool ok = Write(folder + "/first-steps.eq", "<-.-[t].>-",
                  {{"<-.-[t].>-", "Manual", {1, 2, 1, 2}}});
  ok = Write(folder + "/fork-join.eq", "<.>",
             {{"-.-", "line: fork then join is a wire", {0, 2, 0, 1}},
              {"-", "A1: drop an identity column", {0, 1, 0, 1}}}) && ok;
  FreeTextTable();
  return ok ? 0 : 1;
}
