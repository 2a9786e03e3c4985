/*
 * Makes a lemma out of the two end terms of a proof. The first step's comment supplies title and
 * parameters, both grids are copied into the lemma, and the copies then yield the statement's hash
 * and, for each cell, the parameter its label stands for. The lemma therefore holds terms of its
 * own, and its parameter lists stay parallel to their cells only while those terms are left
 * unchanged.
 */
#include "lemma/lemma_statement.h"

#include <cstdio>

#include "model/text_table.h"

namespace {

constexpr std::string_view kParametersWord = "parameters:";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == ',') {
      // Empty words are skipped, so "f, g" gives two words and not three. A moved-from string has
      // no specified value, hence the clear that follows.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Which parameter each cell's label is.
std::vector<std::int32_t> ParametersOf(const TGrid& side, const std::vector<std::string>& parameters) {
  std::vector<std::int32_t> of;
  of.reserve(side.AllCells().size());
  for (const CellWord cell : side.AllCells()) {
    std::int32_t found = -1;
    // A cell without text has no label to compare and keeps -1.
    if (CellTextIndex(cell) != 0) {
      const std::string label = CellLabel(cell);
      // The search stops at the first hit, so a label declared twice counts as its earlier
      // parameter.
      for (std::size_t p = 0; p < parameters.size() && found < 0; ++p)
        if (parameters[p] == label) found = static_cast<std::int32_t>(p);
    }
    of.push_back(found);
  }
  return of;
}

}  // namespace

TLemmaDeclaration ReadLemmaDeclaration(std::string_view comment) {
  const std::string_view whole = Trimmed(comment);
  // A comment that is only a declaration has an empty title; LemmaOfEnds then uses the lemma's
  // name.
  if (whole.starts_with(kParametersWord)) return {{}, Words(whole.substr(kParametersWord.size()))};
  // Splitting at the last bar lets a title contain bars: "a | b | parameters: f g" gives the title
  // "a | b" and the parameters f and g.
  const std::size_t bar = whole.rfind('|');
  if (bar != std::string_view::npos) {
    const std::string_view declared = Trimmed(whole.substr(bar + 1));
    if (declared.starts_with(kParametersWord))
      return {std::string(Trimmed(whole.substr(0, bar))), Words(declared.substr(kParametersWord.size()))};
  }
  return {std::string(whole), {}};
}

std::string StatementText(const TGrid& first, const TGrid& last) { return first.ToText() + " = " + last.ToText(); }

std::string StatementHash(const TGrid& first, const TGrid& last) {
  // FNV-1a over both texts, a line feed between them, folded to 32 bits:
  // the same on every machine.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // Bytes are read as unsigned so that those above 127 are not sign-extended into the hash.
  const auto add = [&](std::string_view text) {
    for (const unsigned char c : text) {
      hash ^= c;
      hash *= 0x100000001b3ULL;
    }
  };
  add(first.ToText());
  add("\n");
  add(last.ToText());
  char digits[9];
  // Zero padding and lower case matter: ReadLemmaStepComment accepts exactly eight such digits.
  // These hashes are kept in step comments, so a change to the calculation would make the stored
  // ones differ.
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>((hash >> 32) ^ (hash & 0xFFFFFFFFu)));
  return digits;
}

std::optional<TLemma> LemmaOfProof(const TProof& proof, std::string name, std::string path) {
  // A single step serves as both ends, which states that its term equals itself.
  if (proof.StepCount() < 1) return std::nullopt;
  return LemmaOfEnds(*proof.Step(0), *proof.Step(proof.StepCount() - 1), std::move(name), std::move(path));
}

TLemma LemmaOfEnds(const TStep& first, const TStep& last, std::string name, std::string path) {
  TLemma lemma;
  const TLemmaDeclaration declared = ReadLemmaDeclaration(first.comment);
  // Has to come before name is moved from below.
  lemma.title = declared.title.empty() ? name : declared.title;
  lemma.parameters = declared.parameters;
  lemma.name = std::move(name);
  lemma.path = std::move(path);
  lemma.first = *first.grid;
  lemma.last = *last.grid;
  lemma.hash = StatementHash(lemma.first, lemma.last);
  lemma.firstParameters = ParametersOf(lemma.first, lemma.parameters);
  lemma.lastParameters = ParametersOf(lemma.last, lemma.parameters);
  return lemma;
}
