#pragma once

// What the printing tests feed in: a proof file to print and the options
// the print dialog would hand over.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "print/print_job.h"

// A proof file of n steps on the term <-.-[t].>-; step i > 0 is made by
// rule 3 with the comment "rule i"; the listed steps are key steps.
inline std::string PrintableProofText(int n, std::vector<int> keys = {}) {
  std::string text = std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i) {
    const bool key = std::find(keys.begin(), keys.end(), i) != keys.end();
    text += std::string(key ? "1" : "0") + ",(1,2),1,2," + (i == 0 ? "0" : "3") + "\n";
    text += (i == 0 ? std::string() : "rule " + std::to_string(i)) + "\n<-.-[t].>-\n";
  }
  return text;
}

inline TPrintOptions PrintOptions(TPrintOptions::Range range, std::int32_t copies = 1, bool collate = false) {
  TPrintOptions options;
  options.range = range;
  options.copies = copies;
  options.collate = collate;
  return options;
}
