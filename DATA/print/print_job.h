#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "print/print_target.h"
#include "model/proof.h"

// The most copies the print dialog lets the user ask for.
inline constexpr std::int32_t kMaxPrintCopies = 999;

// What the print dialog chose.
struct TPrintOptions {
  enum class Range { kAll, kPages, kSelection };
  Range range = Range::kAll;
  std::int32_t fromPage = 1;  // pages: page p is the step with index p
  std::int32_t toPage = 1;
  std::int32_t copies = 1;
  bool collate = false;
};

// The progress dialog of a job: status text and position, and whether the
// user asked to cancel. SetStatus lets the user's clicks through.
class TPrintProgress {
 public:
  virtual ~TPrintProgress() = default;
  virtual void SetRange(std::int32_t maximum) = 0;
  virtual void SetStatus(const std::string& text, std::int32_t position) = 0;
  virtual bool Cancelled() const = 0;
};

enum class TPrintResult { kPrinted, kCancelled, kNotStarted };

// Whether the proof has a key step: printing the selection prints only those.
bool AnyKeyStep(const TProof& proof);

// The open proof: a title, the "To show that" block and the chosen steps.
// Lays the chosen steps' terms out on the printer. A lemma step prints its
// lemma's title, the lemma found in the proof's folder or `lemmaFolders`.
TPrintResult PrintProof(TPrintTarget& printer, TPrintProgress& progress, const TProof& proof,
                        const std::string& fileName, const TPrintOptions& options,
                        const std::vector<std::string>& lemmaFolders = {});

// One entry of a collection: a proof file read as far as it reads, or a
// break (no proof) where the printout starts a new page.
struct TCollectionEntry {
  std::string path;
  std::unique_ptr<TProof> proof;
  TLoadReport report;  // how far the file read; nothing for a break
};

inline constexpr char kBreakEntry[] = "-";

// Reads every listed file; "-" entries are breaks.
std::vector<TCollectionEntry> ReadCollection(const std::vector<std::string>& entries);

// Every proof of the list in order as one job; pages are not offered.
TPrintResult PrintCollection(TPrintTarget& printer, TPrintProgress& progress,
                             std::vector<TCollectionEntry>& entries, const TPrintOptions& options,
                             const std::vector<std::string>& lemmaFolders = {});
