#include <sys/stat.h>

#include <iostream>

#include "cli/commands.h"
#include "cli/lemma_arguments.h"
#include "files/load_problem_text.h"
#include "files/proof_file.h"
#include "lemma/lemma_folders.h"
#include "lemma/lemma_step.h"
#include "model/grid.h"
#include "model/selected_region.h"

namespace {

// The file a --lemma argument names: the path as given where there is one,
// else the name in the lemma folders.
TLemmaLookup LemmaFileOf(const std::string& file, const std::vector<std::string>& folders) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 || folders.empty()) return {file, {}};
  return FindLemmaFile(file, folders);
}

}  // namespace

// Applies a lemma as the rule menu does: its first term (its last, with
// --reversed) must equal the selected block; that is replaced by the other.
int RunApplyLemma(const CommandContext& context) {
  std::vector<std::string> args = context.args;
  std::string problem;
  const auto folders = TakeLemmaFolders(args, problem);
  if (!folders) return Fail(problem, 2);
  const bool reversed = TakeFlag(args, "--reversed");
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--lemma") continue;
    if (i + 1 >= args.size()) return Fail("--lemma needs a FILE", 2);
    file = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    break;
  }
  if (args.size() != 2 || file.empty()) return Fail("apply takes a TERM, a REGION and --lemma FILE", 2);
  const auto region = ParseRegionArgument(args[1]);
  if (!region) return Fail(BadRegionReason(args[1]), 2);
  const TLemmaLookup lookup = LemmaFileOf(file, *folders);
  if (lookup.path.empty()) return Fail(lookup.problem, 2);
  TProof lemmaProof;
  TLoadReport report;
  if (!LoadProofFile(lemmaProof, lookup.path, report))
    return Fail("lemma " + file + " cannot be read: " + LoadProblemText(report), 2);
  const std::optional<TLemma> lemma = LemmaOfProof(lemmaProof, file, lookup.path);
  if (!lemma) return Fail("lemma " + file + " holds no steps", 2);

  TProof proof;
  proof.LastStep()->grid->Parse(args[0]);
  const TSelectedRegion selected = TSelectedRegion::Of(*proof.LastStep()->grid, *region);
  const std::optional<TRegion> left = AppendLemmaStep(proof, *lemma, reversed, selected, &problem);
  if (!left) return Fail("lemma " + file + (reversed ? " reversed" : "") + " does not match the region: " + problem);
  std::cout << proof.LastStep()->grid->ToText() << "\n"
            << left->anchorEdge << "," << left->farEdge << "," << left->firstCell << "," << left->endCell << "\n";
  return 0;
}
