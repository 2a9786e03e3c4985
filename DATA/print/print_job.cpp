// The print commands: which items a proof or a collection prints, in which
// order, with what status, and where a cancel takes effect.
#include "print/print_job.h"

#include <algorithm>

#include "files/proof_file.h"
#include "files/display_name.h"
#include "print/print_blurb_item.h"
#include "print/print_gap_item.h"
#include "print/print_page_composer.h"
#include "print/print_step_item.h"
#include "print/print_title_item.h"
#include "print/printed_comments.h"
#include "rules/proof_check.h"

namespace {

// Collated copies repeat the whole document; uncollated ones repeat each
// page in a row.
struct TCopies {
  std::int32_t outer;
  std::int32_t page;
};

// Three collated copies give {3, 1}, so the step loop runs three times; uncollated they give {1,
// 3}, and the composer draws each page three times. A count below 1 still prints one copy.
TCopies SplitCopies(const TPrintOptions& options) {
  const std::int32_t copies = std::max(1, options.copies);
  return options.collate ? TCopies{copies, 1} : TCopies{1, copies};
}

std::string CopyStatus(std::int32_t copy, const TCopies& copies) {
  return copies.outer == 1 ? "Printing..." : "Copy " + std::to_string(copy) + "...";
}

std::string FinishStatus(std::int32_t copy, const TCopies& copies) {
  return copy == copies.outer - 1 ? "Finishing..." : "Finishing copy " + std::to_string(copy) + "...";
}

// One past the last key step; 0 when there is none.
std::int32_t EndOfSelection(const TProof& proof) {
  // Searching from the back finds the last key step at once: with keys at 1 and 4 of seven steps
  // the result is 5, and steps 5 and 6 are never visited.
  for (std::int32_t i = proof.StepCount(); i > 0; --i)
    if (proof.Step(i - 1)->key) return i;
  return 0;
}

std::string ProofTitle(const std::string& path) { return "Closed Proof - " + DisplayName(path); }

// The gap above the title, the title, the "To show that" block of a proof
// of more than one step, and a one-line gap.
void AddHeading(TPageComposer& composer, TPrintTarget& printer, const TProof& proof, const std::string& path,
                std::int32_t linesAbove) {
  const std::int32_t n = proof.StepCount();
  // A gap is as wide as the page, so it closes any row still open and the title starts a new one.
  // The gap at the end does the same for the first step.
  composer.AddItem(std::make_unique<TGapPrintItem>(printer, linesAbove));
  composer.AddItem(std::make_unique<TTitlePrintItem>(printer, ProofTitle(path)));
  // The test also keeps Step(0) from being asked of an empty proof.
  if (n > 1) composer.AddItem(std::make_unique<TBlurbPrintItem>(printer, *proof.Step(0), *proof.Step(n - 1)));
  composer.AddItem(std::make_unique<TGapPrintItem>(printer, 1));
}

// Ends a document that BeginDoc has started. Flushing can still draw and start pages, so it comes
// before EndDoc; on a cancel the held items are dropped before the job is aborted.
TPrintResult Finish(TPrintTarget& printer, TPrintProgress& progress, TPageComposer& composer,
                    std::int32_t fullRange) {
  if (progress.Cancelled()) {
    progress.SetStatus("Cancelling...", fullRange);
    composer.FinishDocument(false);
    printer.Abort();
    return TPrintResult::kCancelled;
  }
  composer.FinishDocument(true);
  printer.EndDoc();
  return TPrintResult::kPrinted;
}

// Which steps fail their check, so that the printout marks them as the
// step list does.
std::vector<bool> FailingSteps(const TProof& proof) {
  // One flag per step, indexed like the steps themselves, so the print loops can look up a step's
  // mark directly.
  std::vector<bool> fails(static_cast<std::size_t>(proof.StepCount()), false);
  for (const TProofCheck::Failure& failure : CheckProof(proof).failures)
    fails[static_cast<std::size_t>(failure.step)] = true;
  return fails;
}

}  // namespace

bool AnyKeyStep(const TProof& proof) {
  for (std::int32_t i = 0; i < proof.StepCount(); ++i)
    if (proof.Step(i)->key) return true;
  return false;
}

TPrintResult PrintProof(TPrintTarget& printer, TPrintProgress& progress, const TProof& proof,
                        const std::string& fileName, const TPrintOptions& options,
                        const std::vector<std::string>& lemmaFolders) {
  const std::int32_t n = proof.StepCount();
  const TCopies copies = SplitCopies(options);
  progress.SetStatus("Printing...", 0);

  std::int32_t from = 0, end = n;
  // Pages 2 to 4 of ten steps give from 2 and end 5, so steps 2, 3 and 4 print. A last page beyond
  // the proof is cut to its step count.
  if (options.range == TPrintOptions::Range::kPages) {
    from = std::max(0, options.fromPage);
    end = std::min(options.toPage + 1, n);
  } else if (options.range == TPrintOptions::Range::kSelection) {
    end = EndOfSelection(proof);
  }
  // A first page past the end would make the span negative; as 0 it leaves the step loop empty and
  // the heading still prints.
  const std::int32_t span = std::max(0, end - from);
  progress.SetRange(span * copies.outer);

  // Returning here skips Finish, so a job that never started is neither ended nor aborted.
  if (!printer.BeginDoc("Vantik - " + DisplayName(fileName))) return TPrintResult::kNotStarted;
  TPageComposer composer(printer);
  composer.copies = copies.page;
  composer.InitComposer();
  const std::vector<bool> fails = FailingSteps(proof);
  const std::vector<std::string> comments = PrintedComments(proof, fileName, lemmaFolders);

  for (std::int32_t k = 0; k < copies.outer && !progress.Cancelled(); ++k) {
    progress.SetStatus(CopyStatus(k, copies), span * k);
    if (!progress.Cancelled()) AddHeading(composer, printer, proof, fileName, 2);
    // True while steps have been left out since the last printed one; the next item then shows
    // "..." for its comment. With keys at 0, 3 and 4, step 3 gets the dots and step 4 its own
    // comment.
    bool elision = from != 0;
    for (std::int32_t l = from; l < end && !progress.Cancelled(); ++l) {
      const TStep& step = *proof.Step(l);
      if (options.range == TPrintOptions::Range::kSelection && !step.key) {
        elision = true;
        continue;
      }
      const std::string status = "Equation " + std::to_string(l) + (from == 0 ? " of " + std::to_string(end) + "..." : "");
      // Counts through all collated copies: with a span of 3 starting at step 2, step 4 of the
      // second pass stands at 3 + 4 - 2 = 5 of 6.
      progress.SetStatus(status, span * k + l - from);
      // SetStatus lets the user's clicks through, so a cancel may have arrived during the call
      // just made.
      if (progress.Cancelled()) break;
      // First and last refer to the whole proof, not the chosen range, so a range that stops early
      // still marks the region its final step's successor rewrites.
      composer.AddItem(std::make_unique<TStepPrintItem>(printer, step, comments[static_cast<std::size_t>(l)], l,
                                                        elision, l == 0, l == n - 1,
                                                        fails[static_cast<std::size_t>(l)]));
      elision = false;
    }
    if (!progress.Cancelled()) progress.SetStatus(FinishStatus(k, copies), (k + 1) * span);
  }
  return Finish(printer, progress, composer, span * copies.outer);
}

std::vector<TCollectionEntry> ReadCollection(const std::vector<std::string>& entries) {
  std::vector<TCollectionEntry> read;
  read.reserve(entries.size());
  for (const std::string& path : entries) {
    TCollectionEntry entry{path, nullptr, {}};
    if (path != kBreakEntry) {
      entry.proof = std::make_unique<TProof>();
      // The result is not needed: steps read before a failure stay in the proof, and the report
      // tells how far it got. Even then the proof pointer is set, which is what separates a file
      // from a break.
      LoadProofFile(*entry.proof, path, entry.report);
    }
    read.push_back(std::move(entry));
  }
  return read;
}

// The items refer to steps inside `entries`, so the proofs must stay in place until the composer
// has finished.
TPrintResult PrintCollection(TPrintTarget& printer, TPrintProgress& progress,
                             std::vector<TCollectionEntry>& entries, const TPrintOptions& options,
                             const std::vector<std::string>& lemmaFolders) {
  const TCopies copies = SplitCopies(options);
  const bool selection = options.range == TPrintOptions::Range::kSelection;
  // Counts every step, even when only key steps print, to match the way `base` advances.
  std::int32_t total = 0;
  for (const TCollectionEntry& entry : entries)
    if (entry.proof) total += entry.proof->StepCount();

  progress.SetStatus("Printing...", 0);
  progress.SetRange(total * copies.outer);
  if (!printer.BeginDoc("List of proofs")) return TPrintResult::kNotStarted;
  TPageComposer composer(printer);
  composer.copies = copies.page;
  composer.InitComposer();

  for (std::int32_t k = 0; k < copies.outer && !progress.Cancelled(); ++k) {
    std::int32_t base = 0;
    progress.SetStatus(CopyStatus(k, copies), total * k);
    for (TCollectionEntry& entry : entries) {
      if (progress.Cancelled()) break;
      if (!entry.proof) {
        // EmitPage prints only completed rows. The gap closes the open row first, so that row
        // still lands on this page, while the gap itself moves to the next.
        composer.AddItem(std::make_unique<TGapPrintItem>(printer, 1));
        composer.EmitPage();
        continue;
      }
      const TProof& proof = *entry.proof;
      const std::int32_t n = proof.StepCount();
      // In a selection, a proof without key steps gets an end of 0 and prints its heading alone.
      const std::int32_t end = selection ? EndOfSelection(proof) : n;
      AddHeading(composer, printer, proof, entry.path, 1);
      const std::vector<bool> fails = FailingSteps(proof);
      const std::vector<std::string> comments = PrintedComments(proof, entry.path, lemmaFolders);
      bool elision = false;
      for (std::int32_t l = 0; l < end && !progress.Cancelled(); ++l) {
        const TStep& step = *proof.Step(l);
        if (selection && !step.key) {
          elision = true;
          continue;
        }
        // Numbers run on across proofs: after a proof of four steps, step 1 of a second one with
        // six shows "Equation 5 of 10...".
        progress.SetStatus("Equation " + std::to_string(base + l) + " of " + std::to_string(total) + "...",
                           total * k + base + l);
        if (progress.Cancelled()) break;
        composer.AddItem(std::make_unique<TStepPrintItem>(printer, step, comments[static_cast<std::size_t>(l)], l,
                                                          elision, l == 0, l == n - 1,
                                                          fails[static_cast<std::size_t>(l)]));
        elision = false;
      }
      // Adds the full step count, not `end`, so skipped steps keep their share of the progress
      // bar.
      base += n;
    }
    if (!progress.Cancelled()) progress.SetStatus(FinishStatus(k, copies), (k + 1) * total);
  }
  return Finish(printer, progress, composer, total * copies.outer);
}
