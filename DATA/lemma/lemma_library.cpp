/*
 * Loads the lemmas below a list of folders into memory and finds those that fit a selected block.
 * Read passes each loaded statement to Add, which files both of its sides under their shape keys;
 * Offers looks up the block's key and confirms each candidate with MatchLemmaSide. Offers and both
 * indexes refer to lemmas by position, so the list may only grow at its end.
 */
#include "lemma/lemma_library.h"

#include <algorithm>

#include "files/load_problem_text.h"
#include "files/proof_file.h"
#include "files/same_file.h"
#include "lemma/lemma_folders.h"
#include "lemma/lemma_match.h"
#include "rules/block_view.h"

TLemmaLibrary TLemmaLibrary::Read(const std::vector<std::string>& folders, const std::string& skipPath) {
  TLemmaLibrary library;
  TProof proof;
  for (const std::string& folder : folders) {
    for (const std::string& name : LemmaNamesIn(folder)) {
      if (library.byName_.count(name)) continue;
      const std::string path = folder + "/" + name;
      if (!skipPath.empty() && IsSameFile(path, skipPath)) continue;
      TLoadReport report;
      if (!LoadProofFile(proof, path, report)) {
        library.unread_.push_back({name, LoadProblemText(report)});
        continue;
      }
      std::optional<TLemma> lemma = LemmaOfProof(proof, name, path);
      if (!lemma) {
        library.unread_.push_back({name, "holds no steps"});
        continue;
      }
      library.Add(std::move(*lemma));
    }
  }
  return library;
}

void TLemmaLibrary::Add(TLemma lemma) {
  const auto index = static_cast<std::int32_t>(lemmas_.size());
  byName_.emplace(lemma.name, index);
  // The index and both keys are taken before the lemma is moved into the list.
  bySide_.emplace(ShapeKey(lemma.first), TLemmaOffer{index, false});
  bySide_.emplace(ShapeKey(lemma.last), TLemmaOffer{index, true});
  lemmas_.push_back(std::move(lemma));
}

const TLemma* TLemmaLibrary::Named(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &lemmas_[static_cast<std::size_t>(found->second)];
}

std::vector<TLemmaOffer> TLemmaLibrary::Offers(const TGrid& term, const TSelectedRegion& selected) const {
  std::vector<TLemmaOffer> offers;
  if (!selected.traced || selected.traced->Count() == 0) return offers;
  const TBlockView block(term, *selected.traced);
  const auto [first, end] = bySide_.equal_range(ShapeKey(block));
  for (auto it = first; it != end; ++it) {
    const TLemmaOffer offer = it->second;
    // The key leaves out the text of the cells, so lemmas with other labels share it and a full
    // comparison has to decide.
    if (MatchLemmaSide(lemmas_[static_cast<std::size_t>(offer.lemma)], offer.reversed, block).Matches())
      offers.push_back(offer);
  }
  // The hash index gives no useful order; false sorts before true, which puts the forward offer
  // first.
  std::sort(offers.begin(), offers.end(), [](const TLemmaOffer& a, const TLemmaOffer& b) {
    return a.lemma != b.lemma ? a.lemma < b.lemma : a.reversed < b.reversed;
  });
  return offers;
}
