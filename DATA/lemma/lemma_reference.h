#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a lemma step's comment says: the lemma's name, relative to the
// folders lemmas are found in, whether its last term was matched, and the
// hash of its statement when the step was made. The comment reads
// "lemma NAME #HASH" or "lemma NAME reversed #HASH"; every reader of the
// file takes the step as a hand-made one with that comment.
struct TLemmaReference {
  std::string name;
  bool reversed = false;
  std::string hash;
  bool operator==(const TLemmaReference&) const = default;
};

std::string LemmaStepComment(const TLemmaReference& reference);
// None where the comment is not of that form; an empty name where it names
// no file.
std::optional<TLemmaReference> ReadLemmaStepComment(std::string_view comment);
// "lemma NAME", or "lemma NAME reversed", as a check lists the step.
std::string LemmaStepName(const TLemmaReference& reference);
