/*
 * Writes a lemma reference as a step's comment and reads such a comment back. The reader works
 * from the end, taking the hash by its fixed length first, so a name may hold spaces or even a #
 * of its own.
 */
#include "lemma/lemma_reference.h"

namespace {

constexpr std::string_view kLemmaWord = "lemma";
constexpr std::string_view kReversedWord = " reversed";
constexpr std::size_t kHashDigits = 8;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string LemmaStepComment(const TLemmaReference& reference) {
  return LemmaStepName(reference) + " #" + reference.hash;
}

std::string LemmaStepName(const TLemmaReference& reference) {
  return std::string(kLemmaWord) + " " + reference.name + (reference.reversed ? std::string(kReversedWord) : "");
}

std::optional<TLemmaReference> ReadLemmaStepComment(std::string_view comment) {
  // "lemma", the name and "reversed" before " #" and the hash's digits.
  if (!comment.starts_with(kLemmaWord) || comment.size() < kLemmaWord.size() + 2 + kHashDigits) return std::nullopt;
  // The length check above makes this cut valid; the shortest comment it lets through is "lemma
  // #0123abcd", 5 + 2 + 8 characters.
  const std::string_view hash = comment.substr(comment.size() - kHashDigits);
  for (const char c : hash)
    if (!IsHexDigit(c)) return std::nullopt;
  std::string_view middle = comment.substr(kLemmaWord.size(), comment.size() - kLemmaWord.size() - kHashDigits);
  if (!middle.ends_with(" #")) return std::nullopt;
  middle.remove_suffix(2);
  // Refuses longer words that merely begin with "lemma", such as "lemmata #0123abcd".
  if (!middle.empty() && middle.front() != ' ') return std::nullopt;
  TLemmaReference reference;
  reference.hash = std::string(hash);
  if (middle.ends_with(kReversedWord)) {
    reference.reversed = true;
    middle.remove_suffix(kReversedWord.size());
  }
  // "lemma #0123abcd" and "lemma reversed #0123abcd" leave nothing here, which gives the empty
  // name.
  if (!middle.empty()) middle.remove_prefix(1);
  reference.name = std::string(middle);
  return reference;
}
