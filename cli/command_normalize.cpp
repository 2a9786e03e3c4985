/*
 * Prints a term as it reads back, or with the strict option fails where that text differs from the
 * input.
 */
#include <iostream>

#include "cli/commands.h"
#include "session/read_back.h"

namespace {
constexpr std::string_view kStrict = "--strict";
}  // namespace

// One argument is always the term, "--strict" included, as it always was.
int RunNormalize(const CommandContext& context) {
  const std::vector<std::string>& args = context.args;
  bool strict = false;
  std::string term;
  if (args.size() == 1) {
    term = args[0];
  } else if (args.size() == 2 && (args[0] == kStrict || args[1] == kStrict)) {
    strict = true;
    // With "--strict --strict" the second one is the term.
    term = args[0] == kStrict ? args[1] : args[0];
  } else {
    return Fail("normalize takes one TERM, and --strict", 2);
  }
  const TReadBack read = ReadBack(term);
  // firstDifference counts from 0 and the message from 1, so a difference at index 4 is reported
  // as byte 5.
  if (strict && read.firstDifference)
    return Fail("the term does not read back as itself: it reads as \"" + read.written + "\", differing from byte " +
                std::to_string(*read.firstDifference + 1));
  std::cout << read.written << "\n";
  return 0;
}
