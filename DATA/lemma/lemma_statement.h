#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/grid.h"
#include "model/proof.h"

// What step 0's comment of a proof declares: the title, and the labels
// that stand for any label where the proof is used as a lemma. The
// comment reads "TITLE | parameters: f g"; without the declaration the
// whole comment is the title.
struct TLemmaDeclaration {
  std::string title;
  std::vector<std::string> parameters;
};
TLemmaDeclaration ReadLemmaDeclaration(std::string_view comment);

// The statement a proof makes, "FIRST = LAST" in the notation, and its
// short hash: eight hexadecimal digits over the two end terms' texts.
std::string StatementText(const TGrid& first, const TGrid& last);
std::string StatementHash(const TGrid& first, const TGrid& last);

// A proof file used as a rule: its first term equals its last.
struct TLemma {
  std::string name;  // relative to the folder it was found in
  std::string path;  // the file as read
  std::string title;
  std::vector<std::string> parameters;
  TGrid first;
  TGrid last;
  std::string hash;
  // Per cell of each side (TGrid::AllCells order), the parameter its label
  // is, or -1.
  std::vector<std::int32_t> firstParameters;
  std::vector<std::int32_t> lastParameters;

  // The side a match compares with, and the side that replaces it.
  const TGrid& MatchedSide(bool reversed) const { return reversed ? last : first; }
  const TGrid& OtherSide(bool reversed) const { return reversed ? first : last; }
  const std::vector<std::int32_t>& MatchedParameters(bool reversed) const {
    return reversed ? lastParameters : firstParameters;
  }
  const std::vector<std::int32_t>& OtherParameters(bool reversed) const {
    return reversed ? firstParameters : lastParameters;
  }
  std::string Statement() const { return StatementText(first, last); }
};

// The lemma a proof states; none for a proof without steps.
std::optional<TLemma> LemmaOfProof(const TProof& proof, std::string name, std::string path);
// The same from its first and last steps.
TLemma LemmaOfEnds(const TStep& first, const TStep& last, std::string name, std::string path);
