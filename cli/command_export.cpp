/*
 * Exports a proof to a .tex, .pdf or .svg file chosen by the output's name. ParseArguments fills a
 * TExportArguments, RunExport checks that the options suit the format, and only then is the
 * application started and the proof loaded and written. Bad arguments give exit code 2, a failed
 * write or an empty selection 1. Terms that had to be shrunk are only noted on standard error, and
 * the export still counts as done.
 */
#include <algorithm>
#include <iostream>
#include <optional>

#include "files/proof_file.h"
#include "cli/commands.h"
#include "cli/dropped_note.h"
#include "cli/lemma_arguments.h"
#include "cli/load_problem.h"
#include "cli/offscreen_app.h"
#include "model/proof.h"
#include "platform/proof_export.h"

namespace {

// Both limits are allowed values, and the message for a bad --width repeats them as text, so they
// change together.
constexpr double kNarrowestCm = 1;
constexpr double kWidestCm = 500;

// An empty out means that no output was given, so -o with an empty value is refused as if it were
// missing.
struct TExportArguments {
  std::optional<std::string> file;
  TExportRequest request;
  std::string out;
};

std::optional<double> ParseWidth(const std::string& text) {
  const auto value = ParseDecimal(text);
  if (!value || *value < kNarrowestCm || *value > kWidestCm) return std::nullopt;
  return value;
}

// One word an option accepts and the value it stands for. The words are listed again in the
// messages of ParseArguments, which need the same change when a table grows.
template <typename T>
struct TChoice {
  const char* word;
  T value;
};
constexpr TChoice<TRuleNames> kNames[] = {{"short", TRuleNames::kShort}, {"full", TRuleNames::kFull}, {"none", TRuleNames::kNone}};
constexpr TChoice<TShade> kShades[] = {{"tint", TShade::kTint}, {"hatch", TShade::kHatch}, {"none", TShade::kNone}};
constexpr TChoice<TTexEngine> kEngines[] = {{"pdflatex", TTexEngine::kPdfLatex}, {"lualatex", TTexEngine::kLuaLatex}};

// The table is taken by reference to an array so that its length N is deduced; the match is exact,
// including case.
template <typename T, std::size_t N>
std::optional<T> Choice(const std::string& word, const TChoice<T> (&choices)[N]) {
  for (const TChoice<T>& choice : choices)
    if (word == choice.word) return choice.value;
  return std::nullopt;
}

// One line however many: "the term of step 4 is ...", "the terms of steps
// 4, 9 and 12 are ...", the first few named.
std::string ShrunkNote(const std::vector<std::int32_t>& steps) {
  // Seven steps 1 to 7 read "the terms of steps 1, 2, 3, 4, 5 and 2 more are ...". The "and"
  // before a step is used only when every step is named, since otherwise it belongs to the "more".
  // The list must not be empty; RunExport tests that.
  constexpr std::size_t kNamed = 5;
  const bool one = steps.size() == 1;
  std::string text = one ? "the term of step " : "the terms of steps ";
  const std::size_t named = std::min(steps.size(), kNamed);
  for (std::size_t i = 0; i < named; ++i) {
    const bool last = i + 1 == named && steps.size() <= kNamed;
    text += (i == 0 ? "" : last ? " and " : ", ") + std::to_string(steps[i]);
  }
  if (steps.size() > kNamed) text += " and " + std::to_string(steps.size() - kNamed) + " more";
  return text + (one ? " is" : " are") + " too large for a line and drawn smaller";
}

std::optional<std::int32_t> ParseSteps(const std::string& text) {
  const auto value = ParseWholeNumber(text, 1, 1000);
  if (!value) return std::nullopt;
  // The narrowing loses nothing, as the value is at most 1000.
  return static_cast<std::int32_t>(*value);
}

// An error message, or none when the arguments make sense.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, TExportArguments& parsed) {
  TExportOptions& options = parsed.request.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--selection") {
      options.selection = true;
    } else if (arg == "--fragment") {
      parsed.request.fragment = true;
    } else if (arg == "--numbers") {
      options.numbers = true;
    } else if (arg == "--crop") {
      parsed.request.crop = true;
    } else if (arg == "-o" || arg == "--steps-per-line" || arg == "--width" || arg == "--names" ||
               arg == "--shade" || arg == "--engine") {
      if (i + 1 >= args.size()) return arg + " needs a value";
      // The next word is the value whatever it looks like: in "-o --crop" the output is named
      // "--crop".
      const std::string& value = args[++i];
      if (arg == "--names") {
        const auto names = Choice<TRuleNames>(value, kNames);
        if (!names) return "bad value \"" + value + "\" for --names (short, full or none)";
        options.names = *names;
      } else if (arg == "--shade") {
        const auto shade = Choice<TShade>(value, kShades);
        if (!shade) return "bad value \"" + value + "\" for --shade (tint, hatch or none)";
        parsed.request.shade = *shade;
      } else if (arg == "--engine") {
        const auto engine = Choice<TTexEngine>(value, kEngines);
        if (!engine) return "bad value \"" + value + "\" for --engine (pdflatex or lualatex)";
        parsed.request.engine = *engine;
      } else if (arg == "-o") {
        parsed.out = value;
      } else if (arg == "--width") {
        const auto width = ParseWidth(value);
        if (!width) return "bad width \"" + value + "\" (centimetres, 1 to 500)";
        options.widthCm = *width;
      } else {
        const auto steps = ParseSteps(value);
        if (!steps) return "bad number \"" + value + "\" for --steps-per-line (1 to 1000)";
        options.stepsPerLine = *steps;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return "unknown option " + arg;
    } else if (parsed.file) {
      return "export takes one FILE";
    } else {
      parsed.file = arg;
    }
  }
  if (!parsed.file) return "export needs a FILE";
  if (parsed.out.empty()) return "export needs -o OUT";
  return std::nullopt;
}

}  // namespace

int RunExport(const CommandContext& context) {
  TExportArguments args;
  std::vector<std::string> rest = context.args;
  std::string lemmaProblem;
  // Works on a copy of the arguments and comes before ParseArguments, which would refuse the lemma
  // folder options as unknown.
  const auto lemmaFolders = TakeLemmaFolders(rest, lemmaProblem);
  if (!lemmaFolders) return Fail(lemmaProblem, 2);
  if (const auto problem = ParseArguments(rest, args)) return Fail(*problem, 2);
  args.request.options.proofPath = *args.file;
  args.request.options.lemmaFolders = *lemmaFolders;
  const TExportFormat format = ExportFormatOf(args.out);
  if (format == TExportFormat::kUnknown)
    return Fail("cannot tell the export format of \"" + args.out + "\" (.tex, .pdf or .svg)", 2);
  if (args.request.fragment && format != TExportFormat::kTex) return Fail("--fragment goes with a .tex output", 2);
  if (args.request.crop && format != TExportFormat::kPdf) return Fail("--crop goes with a .pdf output", 2);
  // Only the value is looked at, so --engine pdflatex passes with every format.
  if (args.request.engine != TTexEngine::kPdfLatex && format != TExportFormat::kTex)
    return Fail("--engine goes with a .tex output", 2);
  args.request.labelPrefix = LabelPrefixOf(args.out);
  // Tested before anything is loaded or written, so a refusal leaves the proof file as it was.
  if (const int refused = RefuseOutputOverInput({*args.file}, args.out)) return refused;

  // Created after the argument checks, so that a refusal does not start it, and before the proof,
  // so that it is destroyed after it.
  TOffscreenApp app;
  TProof proof;
  TLoadReport report;
  if (!LoadProofFile(proof, *args.file, report)) {
    // A problem that stops the command gives its reason and exit code 2; any other failed load
    // gives the plain message and 1.
    if (StopsTheCommand(report)) return Fail("cannot read " + *args.file + ": " + LoadProblemText(report), 2);
    return Fail("cannot read " + *args.file);
  }
  if (const auto nothing = NothingToExport(proof, args.request.options)) return Fail("--selection: " + *nothing);
  args.request.title = *args.file;
  std::vector<std::int32_t> shrunk;
  // ExportProof runs inside the callback and fills shrunk through the pointer, so the list is read
  // only after this call has succeeded.
  const TWriteResult written =
      WriteNotingDropped(args.out, [&] { return ExportProof(proof, args.request, format, args.out, &shrunk); });
  if (!written.Ok()) return Fail("cannot write " + args.out + ": " + written.reason);
  if (!shrunk.empty()) std::cerr << "vantik2-cli: " << args.out << ": " << ShrunkNote(shrunk) << "\n";
  return 0;
}
