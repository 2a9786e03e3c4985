#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "lemma/lemma_statement.h"
#include "model/grid.h"
#include "model/selected_region.h"

// A lemma the library offers for a selection, by its index in Lemmas().
struct TLemmaOffer {
  std::int32_t lemma = 0;
  bool reversed = false;  // its last term matched
  bool operator==(const TLemmaOffer&) const = default;
};

// A lemma file that could not be read, by its name.
struct TUnreadLemma {
  std::string name;
  std::string reason;
};

// Every lemma in a list of folders, read once, with an index by the shape
// of both sides, so that the lemmas that match a selection are found
// without comparing it with each.
class TLemmaLibrary {
 public:
  TLemmaLibrary() = default;
  // Reads every ".eq" file below the folders, in order; a name that an
  // earlier folder holds hides the same name in a later one. `skipPath` is
  // a file not to offer (the open proof itself).
  static TLemmaLibrary Read(const std::vector<std::string>& folders, const std::string& skipPath = {});

  // Sorted by folder, then by name.
  const std::vector<TLemma>& Lemmas() const { return lemmas_; }
  const std::vector<TUnreadLemma>& Unread() const { return unread_; }
  const TLemma* Named(const std::string& name) const;

  // The lemmas one of whose sides equals the selected block, cell for cell
  // with their parameters bound: forward before reversed, in Lemmas() order.
  std::vector<TLemmaOffer> Offers(const TGrid& term, const TSelectedRegion& selected) const;

  void Add(TLemma lemma);

 private:
  std::vector<TLemma> lemmas_;
  std::vector<TUnreadLemma> unread_;
  // Shape key of a side: the lemma and whether it is the last term.
  std::unordered_multimap<std::size_t, TLemmaOffer> bySide_;
  std::unordered_map<std::string, std::int32_t> byName_;
};
