#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "cli/commands.h"
#include "files/file_replace.h"
#include "files/proof_file.h"
#include "search/chain_proof.h"
#include "model/grid.h"
#include "session/proof_session.h"
#include "search/proof_search.h"
#include "cli/resident_memory.h"

namespace {

// The exit code of a chain found and printed whose proof could not be
// written: neither "found" nor "not found".
constexpr int kWriteFailed = 3;

// Added to the last comment of a proof written from a chain that stops
// short of the goal.
constexpr const char* kPartialChainNote = " (partial: the goal was not reached; this is the term met nearest it)";

struct TSearchArguments {
  std::string from, to, output;
  TSearchLimits limits;
};

// An empty message when the arguments read.
std::string ReadArguments(const std::vector<std::string>& args, TSearchArguments& out) {
  std::vector<std::string> terms;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--best-first") {
      out.limits.bestFirst = true;
      continue;
    }
    const bool option = a == "--max-steps" || a == "--seconds" || a == "--threads" || a == "--memory" || a == "-o";
    if (!option) {
      if (UnknownOption(a)) return "unknown option " + a;
      terms.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) return a + " needs a value";
    const std::string& value = args[++i];
    if (a == "-o") {
      out.output = value;
    } else if (a == "--seconds") {
      const auto seconds = ParseSecondsArgument(value);
      if (!seconds) return BadSecondsReason(value);
      out.limits.seconds = *seconds;
    } else {
      const long most = a == "--memory" ? 1L << 30 : 1000;
      const auto number = ParseWholeNumber(value, 1, most);
      if (!number) return "bad " + a + " \"" + value + "\" (expected a whole number from 1 to " + std::to_string(most) + ")";
      if (a == "--max-steps") out.limits.maxSteps = static_cast<std::int32_t>(*number);
      if (a == "--threads") out.limits.threads = static_cast<std::int32_t>(*number);
      if (a == "--memory") out.limits.memoryBytes = static_cast<std::uint64_t>(*number) << 20;
    }
  }
  if (terms.size() != 2) return "search takes a FROM and a TO term";
  out.from = terms[0];
  out.to = terms[1];
  return {};
}

// A line a second on a terminal: how far the search has come.
class TTerminalProgress : public TSearchObserver {
 public:
  // The clock starts at construction, so a search that ends within a second shows no progress.
  // With stderr redirected to a file or pipe, nothing is shown at all.
  TTerminalProgress() : shown_(::isatty(STDERR_FILENO) == 1), last_(std::chrono::steady_clock::now()) {}
  void Progress(const TSearchProgress& progress) override {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::seconds(1)) return;
    last_ = now;
    // Progress goes to stderr because stdout carries the steps, which a script may read.
    std::cerr << "searching: " << progress.statesSeen << " terms, depth " << progress.depth << ", frontier "
              << progress.frontierSize << "\n";
  }

 private:
  const bool shown_;
  std::chrono::steady_clock::time_point last_;
};

// The stream's default format adds no trailing zeros: 10 prints as "10", where std::to_string
// would give "10.000000".
std::string SecondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

// Why nothing was found, in the limits the user gave.
std::string NotFound(const TSearchResult& result, const TSearchLimits& limits) {
  using TOutcome = TSearchResult::Outcome;
  switch (result.outcome) {
    case TOutcome::kTimeLimit:
      return "no derivation within " + SecondsText(limits.seconds) + " seconds";
    case TOutcome::kMemoryLimit:
      return "no derivation found before the terms seen filled the memory bound of " +
             std::to_string(limits.memoryBytes >> 20) + " MB";
    default:
      return "no derivation within " + std::to_string(limits.maxSteps) + " steps";
  }
}

// The limits as the search counts them: --memory bounds the whole
// process, whose code and libraries are resident before the search starts,
// and whose allocator keeps some of what the search's threads give back.
TSearchLimits SearchOwnLimits(TSearchLimits limits) {
  const std::uint64_t besides = ResidentBytes() + limits.memoryBytes / 16;
  limits.memoryBytes -= std::min(limits.memoryBytes, besides);
  return limits;
}

// Prints the chain, or says why there is none, and writes the proof asked
// for; the exit code.
// One line per step, as scripts read them; the steps.
std::vector<TRuleStep> PrintChain(const std::vector<TFoundStep>& chain) {
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : chain) {
    std::cout << static_cast<int>(found.step.rule) << "\t" << RegionArgumentText(found.step.region) << "\t" << found.term
              << "\n";
    steps.push_back(found.step);
  }
  return steps;
}

// Of a best-first search that found nothing: the chain to the term it met
// nearest the goal, printed, and with -o written as a proof whose last
// comment says it is partial. Exit 1 as for any "not found".
int AnswerPartial(const TSearchResult& result, const TSearchArguments& args) {
  const int code = Fail(NotFound(result, args.limits), 1);
  if (result.closest.empty()) return code;
  std::cerr << "vantik2-cli: the " << result.closest.size()
            << "-step chain printed reaches the term met nearest the goal\n";
  TGrid from;
  from.Parse(args.from);
  const std::unique_ptr<TProof> proof = ChainProof(from, PrintChain(result.closest));
  if (args.output.empty()) return code;
  proof->LastStep()->comment += kPartialChainNote;
  TWriteResult written;
  if (!SaveProofFile(*proof, args.output, written))
    return Fail("cannot write " + args.output + ": " + written.reason, kWriteFailed);
  return code;
}

int Answer(const TSearchResult& result, const TSearchArguments& args) {
  if (result.threadsRun < result.threadsAsked)
    std::cerr << "vantik2-cli: the system gave " << result.threadsRun << " of the " << result.threadsAsked
              << " threads asked for; the search ran on " << result.threadsRun << "\n";
  if (result.outcome != TSearchResult::Outcome::kFound) {
    if (args.limits.bestFirst) return AnswerPartial(result, args);
    return Fail(NotFound(result, args.limits), 1);
  }
  const std::vector<TRuleStep> steps = PrintChain(result.steps);
  if (result.shortest == TSearchResult::Shortest::kWithinWindow)
    std::cerr << "vantik2-cli: note: the chain is shortest among those that leave alone the " << result.columnsLeftOut
              << " columns FROM and TO share at their ends; a shorter one may change them\n";
  if (result.shortest == TSearchResult::Shortest::kNotChecked)
    std::cerr << "vantik2-cli: note: the chain may not be shortest: the goal's end cannot take back every rule, and "
                 "the limits left no time to look for a shorter chain from FROM alone\n";
  if (args.output.empty()) return 0;
  // The proof the editor's Find Steps would make from a new one.
  TProofSession session;
  session.New(args.from);
  session.AppendChain(steps);
  const TWriteResult written = session.SaveAs(args.output);
  if (!written.Ok())
    return Fail("cannot write " + args.output + ": " + written.reason + " (the chain above was found)", kWriteFailed);
  return 0;
}

// Ends the program once the answer is out, leaving the terms the search
// met to the system: freeing them one by one would hold it up for seconds
// after a long search.
[[noreturn]] void EndLeavingTheTerms(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

int RunSearch(const CommandContext& context) {
  TSearchArguments args;
  if (const std::string problem = ReadArguments(context.args, args); !problem.empty()) return Fail(problem, 2);
  TGrid from, to;
  from.Parse(args.from);
  to.Parse(args.to);
  for (const auto& [grid, text] : {std::pair{&from, &args.from}, std::pair{&to, &args.to}})
    if (grid->ToText() != *text) return Fail("the term " + *text + " reads back as " + grid->ToText(), 2);
  if (!SameOuterWires(from, to))
    return Fail("the terms' outer arities differ (" + std::to_string(OuterLeftWires(from)) + " to " +
                    std::to_string(OuterRightWires(from)) + " wires, and " + std::to_string(OuterLeftWires(to)) +
                    " to " + std::to_string(OuterRightWires(to)) + "): no rule changes them",
                2);
  TTerminalProgress progress;
  TSearchRemains remains;
  TSearchResult result;
  try {
    result = FindSteps(from, to, SearchOwnLimits(args.limits), progress, remains);
  } catch (const std::system_error& error) {
    return Fail(std::string("cannot start a search thread: ") + error.what(), 2);
  }
  EndLeavingTheTerms(Answer(result, args));
}
