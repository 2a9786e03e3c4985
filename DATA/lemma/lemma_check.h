#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/proof_file.h"
#include "lemma/lemma_statement.h"
#include "model/proof.h"
#include "model/rule_number.h"
#include "rules/proof_check.h"

// A proof file as a lemma checks it: whether it read, its statement, why
// it does not hold, and what it rests on.
struct TLemmaFile {
  std::string name;  // as first named: the relative name, or the path checked
  bool checking = false;
  bool read = false;
  std::string unreadReason;
  std::optional<TLemma> lemma;
  std::string cause;  // why it does not hold, "NAME:STEP: reason"; empty when it holds
  bool causeUnchecked = false;  // the cause is a lemma that could not be looked at
  std::vector<TRuleNumber> rules;     // its rule steps' rules, step 0's included
  std::vector<std::string> handMade;  // its hand-made steps' comments
  std::vector<std::string> uses;      // the lemma files its lemma steps name (keys)

  bool Holds() const { return read && cause.empty(); }
};

// A proof file checked with its lemmas.
struct TCheckedFile {
  bool read = false;
  TLoadReport report;
  TProofCheck check;
  std::string key;  // TLemmaChecker::File names it by this
};

// What a proof's lemmas rest on, transitively, each lemma once.
struct TLemmaFoundation {
  std::vector<std::string> lemmas;  // their names, as first named
  std::vector<TRuleNumber> rules;
  std::vector<std::string> handMade;
};

// Checks lemma steps by reference, for one run: each file is read and
// checked once, however many steps use it, and a cycle is an error that
// names its files. Lemmas are checked with an explicit stack, so that a
// chain of any length uses no more of the call stack than one lemma.
class TLemmaChecker {
 public:
  explicit TLemmaChecker(std::vector<std::string> lemmaFolders);
  TLemmaChecker(const TLemmaChecker&) = delete;
  TLemmaChecker& operator=(const TLemmaChecker&) = delete;
  ~TLemmaChecker();

  // Checks a proof file, its steps read and checked one at a time, and
  // first every lemma it rests on.
  TCheckedFile CheckFile(const std::string& path);
  // The check of lemma steps for a proof held elsewhere (the editor's),
  // whose file is `proofPath` (empty: none, so no folder of its own).
  // The checker must outlive it.
  // `uses`, when given, gains the key of every lemma file a step names.
  TReferenceCheck ReferenceCheckFor(const std::string& proofPath, std::vector<std::string>* uses = nullptr);

  const TLemmaFile* File(const std::string& key) const;
  TLemmaFoundation FoundationOf(const std::vector<std::string>& uses) const;
  // Every file this run read, by key: how many times each was read.
  std::int32_t FilesRead() const { return filesRead_; }

 private:
  struct TFrame;
  // The cause of a failing lemma that a failing step passes on.
  struct TInherited {
    std::string cause;
    bool unchecked = false;
  };
  // The file of a key, checked (or being checked, on a cycle).
  TLemmaFile& Visit(const std::string& key, const std::string& name);
  std::optional<TReferencedStep> CheckStep(const TStep& previous, std::int32_t previousIndex, const TStep& step,
                                           const std::vector<std::string>& folders, const std::string& ownKey,
                                           std::vector<std::string>* uses, TInherited* inherited);
  std::string CycleThrough(const std::string& key) const;

  std::vector<std::string> lemmaFolders_;
  std::unordered_map<std::string, std::unique_ptr<TLemmaFile>> files_;
  // The files being checked, outermost first: keys and names.
  std::vector<std::pair<std::string, std::string>> chain_;
  std::int32_t filesRead_ = 0;
};

// The key of a proof file: its real path, or the path as given where it
// has none.
std::string LemmaFileKey(const std::string& path);
