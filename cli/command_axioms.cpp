#include <iostream>

#include "files/proof_file.h"
#include "print/axiom_listing.h"
#include "cli/commands.h"
#include "files/file_replace.h"
#include "cli/lemma_arguments.h"
#include "cli/load_problem.h"
#include "lemma/lemma_check.h"
#include "platform/locale_compare.h"
#include "print/print_job.h"
#include "print/proof_standing.h"
#include "print/rtf_writer.h"

int RunAxioms(const CommandContext& context) {
  std::vector<std::string> args = context.args;
  std::string problem;
  const auto folders = TakeLemmaFolders(args, problem);
  if (!folders) return Fail(problem, 2);
  std::vector<std::string> entries;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      if (i + 1 >= args.size()) return Fail("-o needs a file name", 2);
      output = args[++i];
    } else {
      entries.push_back(args[i]);
    }
  }
  if (entries.empty()) return Fail("axioms takes one or more FILEs", 2);
  if (!output.empty())
    if (const int refused = RefuseOutputOverInput(entries, output)) return refused;

  // Every file that cannot be read is named, and then nothing is listed: a
  // listing without it would pass for the whole. A proof with a step that
  // fails is named, and listed as it stands.
  // A proof's lemmas are listed with what they rest on, each once.
  TAxiomCollector collector;
  TLemmaChecker lemmas(*folders);
  TProof proof;
  int worst = 0;
  for (const std::string& entry : entries) {
    if (entry == kBreakEntry) continue;
    const TProofStanding standing = StandingOfFile(entry, proof, &lemmas);
    if (!standing.read) {
      Fail("cannot read " + entry + ": " + LoadProblemText(standing.report), 2);
      worst = 2;
      continue;
    }
    collector.AddProof(proof, standing.lemmaSteps);
    collector.AddFoundation(lemmas.FoundationOf(standing.lemmasUsed));
    for (const TProofCheck::Failure& failure : standing.failures)
      std::cerr << entry << ":" << failure.step << ": " << failure.reason << "\n";
    if (standing.lemmaUnchecked) worst = 2;
    if (!standing.failures.empty() && worst == 0) worst = 1;
  }
  if (worst == 2) return worst;
  const std::vector<std::string> lines = collector.Lines(LocaleCompareIgnoringCase());
  for (const std::string& line : lines) std::cout << line << "\n";
  if (!output.empty())
    if (const TWriteResult written = ReplaceFile(output, RtfDocument(lines)); !written.Ok())
      return Fail("cannot write " + output + ": " + written.reason);
  return worst;
}
