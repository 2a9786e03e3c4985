#include <iostream>

#include "cli/commands.h"
#include "cli/lemma_arguments.h"
#include "lemma/lemma_library.h"
#include "model/grid.h"
#include "model/selected_region.h"

// The lemmas of the folders whose first or last term equals the selected
// block, as the rule menu's lemma group lists them. Lemma files that do not
// read are named on standard error and left out.
int RunLemmas(const CommandContext& context) {
  std::vector<std::string> args = context.args;
  std::string problem;
  const auto folders = TakeLemmaFolders(args, problem);
  if (!folders) return Fail(problem, 2);
  if (args.size() != 2) return Fail("lemmas takes a TERM and a REGION", 2);
  const auto region = ParseRegionArgument(args[1]);
  if (!region) return Fail(BadRegionReason(args[1]), 2);
  TGrid term;
  term.Parse(args[0]);
  const TLemmaLibrary library = TLemmaLibrary::Read(*folders);
  for (const TUnreadLemma& unread : library.Unread())
    std::cerr << "vantik2-cli: lemma " << unread.name << " cannot be read: " << unread.reason << "\n";
  for (const TLemmaOffer& offer : library.Offers(term, TSelectedRegion::Of(term, *region))) {
    const TLemma& lemma = library.Lemmas()[static_cast<std::size_t>(offer.lemma)];
    std::cout << lemma.name << "\t" << (offer.reversed ? "reversed" : "forward") << "\t" << lemma.title << "\n";
  }
  return 0;
}
