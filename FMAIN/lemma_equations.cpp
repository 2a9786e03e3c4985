// The lemmas of a library as entries of the Rules dock.
#include "FMAIN/equation_entry.h"
#include "lemma/lemma_library.h"

// Gives one entry per lemma in the library's own order, so an empty library gives an empty list.
std::vector<TEquationEntry> LemmaEquations(const TLemmaLibrary& library) {
  std::vector<TEquationEntry> entries;
  entries.reserve(library.Lemmas().size());
  for (const TLemma& lemma : library.Lemmas()) {
    TEquationEntry entry;
    entry.name = QString::fromStdString(lemma.name);
    entry.title = QString::fromStdString(lemma.title);
    // Only the lemma's first and last go into the entry, as its two sides.
    entry.sides = TEquationEntry::TSides{lemma.first, lemma.last};
    entry.file = QString::fromStdString(lemma.path);
    entries.push_back(std::move(entry));
  }
  return entries;
}
