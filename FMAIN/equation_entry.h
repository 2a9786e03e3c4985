#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/grid.h"

class TLemmaLibrary;

// An equation the Rules dock lists: a rule of the catalogue, or any proved
// equation with a file of its own.
struct TEquationEntry {
  struct TSides {
    TGrid left;
    TGrid right;
  };

  QString name;
  // What the equation says, where that is more than its name; may be empty.
  QString title;
  // None where there are no terms to draw.
  std::optional<TSides> sides;
  // The proof to open on a double click; empty for none.
  QString file;
};

// Every rule of the catalogue in number order, drawn on its sample.
std::vector<TEquationEntry> CatalogueEquations();
// Every lemma of a library in its order, drawn on both its sides; each
// opens its proof.
std::vector<TEquationEntry> LemmaEquations(const TLemmaLibrary& library);
