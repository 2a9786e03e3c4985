#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "lemma/lemma_check.h"
#include "model/proof.h"

// Orders two texts: negative, zero or positive. The windows pass the user's
// locale-aware, case-insensitive comparison; the model does not know locales.
using TTextCompare = std::function<int(const std::string&, const std::string&)>;

// What a collection of proofs rests on: the comments of its hand-made steps
// and every other rule number its steps carry.
class TAxiomCollector {
 public:
  // Reads one proof file into the reused proof; a file that cannot be read
  // contributes nothing. True when it was read.
  bool AddFile(const std::string& path);
  bool AddFile(const std::string& path, TLoadReport& report);
  // `lemmaSteps` are steps that name a lemma: the lemma is listed for them
  // (AddFoundation), not their comment.
  void AddProof(const TProof& proof, const std::vector<std::int32_t>& lemmaSteps = {});
  // The lemmas a proof uses, and what they rest on.
  void AddFoundation(const TLemmaFoundation& foundation);

  // "(Manual steps)" and the sorted, distinct comments when there are any,
  // then "(Lemmas)" and the lemmas' names, in the order first met, when
  // any were used, then one rule name per used rule number, in ascending
  // order.
  std::vector<std::string> Lines(const TTextCompare& compare) const;

 private:
  static constexpr std::size_t kRuleFlags = 1000;
  std::array<bool, kRuleFlags> ruleUsed_{};
  std::vector<std::string> manualComments_;
  std::vector<std::string> lemmas_;
  TProof reading_;
};

// The listing of collection entries in order; break entries ("-") are skipped.
// Lemma steps are followed into their lemmas, found in each proof's folder
// and then in `lemmaFolders`.
std::vector<std::string> AxiomListing(const std::vector<std::string>& entries, const TTextCompare& compare,
                                      const std::vector<std::string>& lemmaFolders = {});

// Byte order ignoring ASCII case; the comparison of the model's own tests.
int CompareIgnoringAsciiCase(const std::string& a, const std::string& b);
