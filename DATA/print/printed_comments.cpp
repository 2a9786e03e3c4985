/*
 * Picks one comment per step, in stored order, so that entry i belongs to step i. The lemma
 * folders and titles are worked out at first need and kept until the call ends, so a proof without
 * lemma steps looks for no lemma file.
 */
#include "print/printed_comments.h"

#include <optional>
#include <unordered_map>

#include "files/proof_file.h"
#include "lemma/lemma_folders.h"
#include "lemma/lemma_reference.h"
#include "lemma/lemma_statement.h"
#include "rules/rule_catalogue.h"

namespace {

// Gives nullopt when the file is not found, does not load or yields no lemma; the caller then
// keeps the stored comment.
std::optional<std::string> LemmaTitle(const std::string& name, const std::vector<std::string>& folders) {
  const TLemmaLookup lookup = FindLemmaFile(name, folders);
  if (lookup.path.empty()) return std::nullopt;
  TProof lemma;
  TLoadReport report;
  if (!LoadProofFile(lemma, lookup.path, report)) return std::nullopt;
  const std::optional<TLemma> statement = LemmaOfProof(lemma, name, lookup.path);
  if (!statement) return std::nullopt;
  return statement->title;
}

}  // namespace

std::vector<std::string> PrintedComments(const TProof& proof, const std::string& proofPath,
                                         const std::vector<std::string>& lemmaFolders) {
  std::vector<std::string> comments;
  comments.reserve(static_cast<std::size_t>(proof.StepCount()));
  std::optional<std::vector<std::string>> folders;  // looked at only for a lemma step
  std::unordered_map<std::string, std::optional<std::string>> titles;
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep& step = proof.StoredStep(i);
    // Step 0 is not taken as a lemma step, whatever its rule or comment.
    const std::optional<TLemmaReference> reference =
        i > 0 && step.rule == kManualRule ? ReadLemmaStepComment(step.comment) : std::nullopt;
    if (!reference || reference->name.empty()) {
      comments.push_back(step.comment);
      continue;
    }
    if (!folders) folders = LemmaFoldersFor(proofPath, lemmaFolders);
    auto found = titles.find(reference->name);
    // A failed lookup is stored too, as nullopt, so a lemma named by ten steps is looked for once
    // even when it is missing.
    if (found == titles.end()) found = titles.emplace(reference->name, LemmaTitle(reference->name, *folders)).first;
    comments.push_back(found->second.value_or(step.comment));
  }
  return comments;
}
