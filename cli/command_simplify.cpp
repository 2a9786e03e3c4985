// simplify: shrinking rule steps from a term, printed as search prints a
// chain, until none applies.
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/rule_argument.h"
#include "files/file_replace.h"
#include "model/grid.h"
#include "rules/rule_catalogue.h"
#include "search/simplifier.h"
#include "session/proof_session.h"

namespace {

// The exit code of an -o file that could not be written.
constexpr int kOutputNotWritten = 3;

// Without --seconds: a script waits no longer than this.
constexpr double kDefaultSeconds = 60;

// Filled by ReadArguments; RunSimplify puts in the default time limit beforehand.
struct TSimplifyArguments {
  std::string term, output;
  TSimplifyOptions options;
};

// The rules of a comma-separated LIST; an empty message when every entry
// names rules that rewrite.
std::string ReadRules(const std::string& list, std::vector<TRuleNumber>& rules) {
  std::stringstream entries(list);
  std::string entry;
  bool any = false;
  while (std::getline(entries, entry, ',')) {
    const std::vector<TRuleNumber> named = RulesNamedBy(entry);
    if (named.empty()) return "bad rule \"" + entry + "\" in --rules (expected rule numbers or short names, such as 12,B1)";
    // One entry may name several rules, and each must pass. Rules are appended, so a repeated
    // --rules adds to the earlier list, and a refused list may leave its first rules behind.
    for (const TRuleNumber rule : named) {
      if (!IsCatalogueRule(rule)) return "rule " + std::to_string(rule) + " \"" + RuleName(rule) + "\" rewrites nothing";
      rules.push_back(rule);
    }
    any = true;
  }
  // getline gives no last empty entry for "12,", so the trailing comma is looked for here. An
  // empty list leaves any false, and the test stops before back() is called on it.
  if (!any || list.back() == ',') return "bad --rules \"" + list + "\" (expected rule numbers or short names, such as 12,B1)";
  return {};
}

// An empty message when the arguments read.
std::string ReadArguments(const std::vector<std::string>& args, TSimplifyArguments& out) {
  std::vector<std::string> terms;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool option = a == "--region" || a == "--rules" || a == "--max-steps" || a == "--seconds" || a == "-o";
    if (!option) {
      if (UnknownOption(a)) return "unknown option " + a;
      terms.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) return a + " needs a value";
    // Moves past the value, so that the loop does not take it for a term or an option.
    const std::string& value = args[++i];
    if (a == "-o") {
      out.output = value;
    } else if (a == "--region") {
      const auto region = ParseRegionArgument(value);
      if (!region) return BadRegionReason(value);
      out.options.region = region;
    } else if (a == "--seconds") {
      const auto seconds = ParseSecondsArgument(value);
      if (!seconds) return BadSecondsReason(value);
      out.options.seconds = *seconds;
    } else if (a == "--rules") {
      if (const std::string problem = ReadRules(value, out.options.rules); !problem.empty()) return problem;
    } else {
      // The upper bound also keeps the number within 32 bits for the cast below.
      const auto number = ParseWholeNumber(value, 1, 1000000);
      if (!number) return "bad --max-steps \"" + value + "\" (expected a whole number from 1 to 1000000)";
      out.options.maxSteps = static_cast<std::int32_t>(*number);
    }
  }
  if (terms.size() != 1) return "simplify takes one TERM";
  out.term = terms[0];
  return {};
}

// Adds the plural ending: 1 gives "1 cell", 0 gives "0 cells", and 2 with a noun ending in s gives
// "2 crosses".
std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : noun.ends_with("s") ? "es" : "s");
}

std::string SizeText(const TTermSize& size) {
  const auto count = [](std::int32_t n) { return static_cast<std::size_t>(n); };
  return Counted(count(size.cells), "cell") + ", " + Counted(count(size.columns), "column") + ", " +
         Counted(count(size.crosses), "cross");
}

std::string StepsText(std::size_t steps) { return Counted(steps, "step"); }

// How the simplification ended, for standard error.
std::string EndText(const TSimplifyResult& result, const TSimplifyArguments& args) {
  using TEnd = TSimplifyResult::End;
  const std::string sizes = SizeText(result.before) + " down to " + SizeText(result.after);
  switch (result.end) {
    case TEnd::kStepLimit:
      return "stopped at --max-steps " + std::to_string(*args.options.maxSteps) +
             ", where a shrinking step still applies: " + sizes;
    case TEnd::kRegionGone:
      return "simplified in " + StepsText(result.steps.size()) + ", until no cell of the region was left: " + sizes;
    case TEnd::kTimeLimit: {
      // A stream writes 60 as "60", where std::to_string would give "60.000000". The limit is
      // always set here, because RunSimplify stores a default before reading the arguments.
      std::ostringstream seconds;
      seconds << *args.options.seconds;
      return "stopped at --seconds " + seconds.str() + " after " + StepsText(result.steps.size()) +
             ", where a shrinking step may still apply: " + sizes;
    }
    case TEnd::kCancelled:
      return "cancelled after " + StepsText(result.steps.size()) + ": " + sizes;
    case TEnd::kCheckFailed:
      return "the step after these " + StepsText(result.steps.size()) + " did not re-derive and is left out: " + sizes;
    // Leaves the switch for the texts below, which tell a term that no step could shrink from one
    // that was shrunk as far as possible.
    case TEnd::kNoStepShrinks:
      break;
  }
  if (result.steps.empty())
    return std::string("no shrinking step applies") + (args.options.region ? " inside the region" : "") +
           ": the term is left as it is (" + SizeText(result.before) + ")";
  return "simplified in " + StepsText(result.steps.size()) + ", until no shrinking step applies: " + sizes;
}

}  // namespace

// Checks the term and region, runs Simplify, prints its chain on standard output and how it ended
// on standard error, and with -o replays the chain in a new session to save it as a proof.
int RunSimplify(const CommandContext& context) {
  TSimplifyArguments args;
  // Set before the arguments are read, so that --seconds overrides it.
  args.options.seconds = kDefaultSeconds;
  if (const std::string problem = ReadArguments(context.args, args); !problem.empty()) return Fail(problem, 2);
  TGrid term;
  term.Parse(args.term);
  // Only a term that reads back unchanged is accepted, so that the chain starts from exactly the
  // text the user gave, which also opens the saved proof.
  if (term.ToText() != args.term) return Fail("the term " + args.term + " reads back as " + term.ToText(), 2);
  if (args.options.region && !RegionSelectsCells(term, *args.options.region))
    return Fail("the region " + RegionArgumentText(*args.options.region) + " selects no cells of the term", 2);
  const TSimplifyResult result = Simplify(term, args.options);
  std::vector<TRuleStep> steps;
  for (const TSimplifyStep& found : result.steps) {
    std::cout << static_cast<int>(found.step.rule) << "\t" << RegionArgumentText(found.step.region) << "\t"
              << found.term << "\n";
    // Kept in the order printed, since AppendChain gets them as one chain from the starting term.
    steps.push_back(found.step);
  }
  // Flushed first, so that the chain comes before the closing sentence when both streams go to the
  // same place.
  std::cout.flush();
  std::cerr << EndText(result, args) << "\n";
  // The steps before the failed one are already printed, but the exit code is 1 and no proof is
  // written, even with -o.
  if (result.end == TSimplifyResult::End::kCheckFailed) return 1;
  if (args.output.empty()) return 0;
  // The proof the editor makes when it appends the chain to a new one.
  TProofSession session;
  // The session must hold the starting term before the chain is appended. With no steps found, the
  // proof is still saved.
  session.New(args.term);
  session.AppendChain(steps);
  const TWriteResult written = session.SaveAs(args.output);
  // The chain is already on standard output by now; the separate exit code lets a script tell a
  // failed save from a failed simplification.
  if (!written.Ok()) return Fail("cannot write " + args.output + ": " + written.reason, kOutputNotWritten);
  return 0;
}
