// print: a proof, or a collection, to PDF exactly as the print commands
// of the windows print it.
#include <QPrinter>
#include <charconv>
#include <iostream>
#include <string_view>

#include "files/proof_file.h"
#include "cli/commands.h"
#include "files/file_replace.h"
#include "cli/load_problem.h"
#include "cli/offscreen_app.h"
#include "platform/print_dialogs.h"
#include "print/print_job.h"
#include "platform/qt_print_target.h"

namespace {

// What ParseRequest fills in and RunPrint acts on. pagesGiven stays apart from options.range, so
// that RunPrint can refuse pages for a collection and check their bounds for a single proof.
struct TPrintRequest {
  std::vector<std::string> files;
  std::string output;
  TPrintOptions options;
  bool pagesGiven = false;
};

class TSilentProgress : public TPrintProgress {
 public:
  void SetRange(std::int32_t) override {}
  void SetStatus(const std::string&, std::int32_t) override {}
  bool Cancelled() const override { return false; }
};

// The number must fill the whole text: "12x" is refused because parsing ends before the x, and an
// empty text because no digit is found. A refused text may still have changed value, as "12x"
// leaves 12 there, so callers must give up on false.
bool ParseNumber(std::string_view text, std::int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// An error message, or empty when the arguments are good.
std::string ParseRequest(const std::vector<std::string>& args, TPrintRequest& request) {
  // Held back until the loop is done, so that --selection and --pages are found to clash in either
  // order.
  bool selection = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "-o") {
      if (!hasValue) return "-o needs a file name";
      request.output = args[++i];
    } else if (arg == "--selection") {
      selection = true;
    } else if (arg == "--collate") {
      request.options.collate = true;
    } else if (arg == "--copies") {
      // The index moves on only when a value follows, since the test of hasValue comes first.
      if (!hasValue || !ParseNumber(args[++i], request.options.copies) || request.options.copies < 1)
        return "--copies needs a number of at least 1";
      if (request.options.copies > kMaxPrintCopies)
        return "--copies can be at most " + std::to_string(kMaxPrintCopies) + ", as in the print dialog";
    } else if (arg == "--pages") {
      const std::string range = hasValue ? args[++i] : "";
      // Split at the first dash: "3-7" gives 3 and 7, while "-3-7" leaves nothing before the dash
      // and is refused. "3--7" passes here with toPage -7; for a single proof RunPrint's bounds
      // check refuses it.
      const std::size_t dash = range.find('-');
      if (dash == std::string::npos || !ParseNumber(std::string_view(range).substr(0, dash), request.options.fromPage) ||
          !ParseNumber(std::string_view(range).substr(dash + 1), request.options.toPage))
        return "--pages needs a range A-B";
      request.pagesGiven = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != kBreakEntry) {
      return "unknown option " + arg;
    } else {
      // A lone "-" and kBreakEntry also land here, as the test above lets both through as entries.
      request.files.push_back(arg);
    }
  }
  if (request.files.empty()) return "print takes one or more FILEs";
  if (request.output.empty()) return "print needs -o OUT.pdf";
  if (selection && request.pagesGiven) return "--selection and --pages exclude each other";
  if (selection) request.options.range = TPrintOptions::Range::kSelection;
  if (request.pagesGiven) request.options.range = TPrintOptions::Range::kPages;
  return {};
}

// The PDF writer does not report failed writes; a whole PDF ends with its
// end-of-file marker.
bool EndsLikeAPdf(std::string_view bytes) {
  // Only the last 32 bytes are searched: 1000 bytes are searched from 968, and fewer than 32 from
  // the start, which keeps the subtraction from wrapping.
  const std::size_t tail = bytes.size() < 32 ? 0 : bytes.size() - 32;
  return bytes.find("%%EOF", tail) != std::string_view::npos;
}

// One file is the editor's print of that proof; several, or any break,
// are a collection.
bool IsCollection(const TPrintRequest& request) {
  if (request.files.size() > 1) return true;
  // Indexing is valid because ParseRequest refuses an empty list of files.
  return request.files[0] == kBreakEntry;
}

}  // namespace

int RunPrint(const CommandContext& context) {
  TPrintRequest request;
  if (const std::string error = ParseRequest(context.args, request); !error.empty()) return Fail(error, 2);

  // Comes before the staged file is made, so a refused output is never staged.
  if (const int refused = RefuseOutputOverInput(request.files, request.output)) return refused;

  const TOffscreenApp application;
  // The printer writes to the temporary path, and the output is only committed at the end, once
  // EndsLikeAPdf has accepted the bytes. A return before that leaves the commit undone.
  TStagedFile staged(request.output);
  if (!staged.Staging().Ok()) return Fail("cannot write " + request.output + ": " + staged.Staging().reason);
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdfPrinter(printer, QString::fromStdString(staged.TemporaryPath()));
  TQtPrintTarget target(printer);
  TSilentProgress progress;

  TPrintResult result;
  if (IsCollection(request)) {
    if (request.pagesGiven) return Fail("a collection is printed whole or as its selection, not by pages", 2);
    std::vector<TCollectionEntry> collection = ReadCollection(request.files);
    // The loop runs on after a failure, so one run names every entry that stops the command before
    // it returns 2.
    bool stopped = false;
    for (const TCollectionEntry& entry : collection) {
      if (StopsTheCommand(entry.report)) {
        Fail("cannot read " + entry.path + ": " + LoadProblemText(entry.report), 2);
        stopped = true;
      } else if (entry.proof && entry.proof->StepCount() == 0) {
        std::cerr << "vantik2-cli: " << entry.path << ": no step could be read\n";
      }
    }
    if (stopped) return 2;
    result = PrintCollection(target, progress, collection, request.options);
  } else {
    const std::string& file = request.files[0];
    TProof proof;
    TLoadReport report;
    // A failed load may still have read some steps. Those are printed after a warning, unless the
    // report stops the command, the file could not be opened or no step was read.
    if (!LoadProofFile(proof, file, report)) {
      if (StopsTheCommand(report)) return Fail("cannot read " + file + ": " + LoadProblemText(report), 2);
      if (report.problem == TLoadReport::Problem::kCannotOpen || proof.StepCount() == 0)
        return Fail("cannot read " + file, 2);
      std::cerr << "vantik2-cli: " << file << ": read as far as step " << report.failedStep << "\n";
    }
    // Pages are bounded by the step count: a proof of 5 steps accepts 2-5 and refuses 4-6.
    const std::int32_t n = proof.StepCount();
    if (request.pagesGiven && (request.options.fromPage < 1 || request.options.toPage > n ||
                               request.options.fromPage > request.options.toPage))
      return Fail("--pages must lie within 1-" + std::to_string(n), 2);
    if (request.options.range == TPrintOptions::Range::kSelection && !AnyKeyStep(proof))
      return Fail("--selection: the proof has no key steps", 2);
    result = PrintProof(target, progress, proof, file, request.options);
  }
  if (result == TPrintResult::kNotStarted) return Fail("cannot write " + request.output);
  if (const TWriteResult written = staged.Commit(EndsLikeAPdf); !written.Ok())
    return Fail("cannot write " + request.output + ": " + written.reason);
  return 0;
}
