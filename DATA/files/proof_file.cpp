// The ".eq" format: a step count line, then per step a numbers line, a
// comment line and a term line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/file_replace.h"
#include "files/proof_file.h"
#include "files/proof_file_limit.h"
#include "files/proof_file_scan.h"
#include "files/proof_file_texts.h"
#include "model/text_table.h"

namespace {

// A comment is one line of the file; a line feed inside it would shift
// every later step, so it is written as a blank.
std::string OneLine(const std::string& comment) {
  std::string line = comment.substr(0, comment.find('\0'));
  for (char& c : line)
    if (c == '\n') c = ' ';
  return line;
}

// Only a regular file is read: a device such as /dev/zero never ends, and
// opening without blocking keeps a pipe with no writer from hanging.
// A file past the largest proof is refused, its size in `found`.
TLoadReport::Problem ReadWholeFile(const std::string& path, std::string& bytes, int& error, std::size_t& found) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return TLoadReport::Problem::kCannotOpen;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
    ::close(fd);
    return TLoadReport::Problem::kCannotOpen;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return TLoadReport::Problem::kNotRegularFile;
  }
  // A sparse file may claim any size without holding it on disk.
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxProofFileBytes) {
    ::close(fd);
    found = size;
    return TLoadReport::Problem::kTooLarge;
  }
  // The size is only a hint: the file may change while it is read.
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return TLoadReport::Problem::kCannotOpen;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > kMaxProofFileBytes) {
      ::close(fd);
      found = bytes.size();
      bytes = std::string();
      return TLoadReport::Problem::kTooLarge;
    }
  }
  ::close(fd);
  return TLoadReport::Problem::kNone;
}

bool HoldsNul(std::string_view line) { return line.find('\0') != std::string_view::npos; }

}  // namespace

std::string ProofFileText(const TProof& proof) {
  std::string out = std::to_string(proof.StepCount()) + "\r\n";
  // A term line need not read back as itself, so a pending one is written
  // through a grid, and stays pending.
  std::unique_ptr<TGrid> pendingGrid;
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep* step = &proof.StoredStep(i);
    const TRegion& r = step->region;
    out += std::to_string(step->key ? 1 : 0) + ",(" + std::to_string(r.firstCell) + "," +
           std::to_string(r.endCell) + ")," + std::to_string(r.anchorEdge) + "," +
           std::to_string(r.farEdge) + "," + std::to_string(step->rule) + "\r\n";
    out += OneLine(step->comment) + "\r\n";
    if (step->TermPending()) {
      if (!pendingGrid) pendingGrid = std::make_unique<TGrid>();
      pendingGrid->Parse(step->PendingTerm());
      out += pendingGrid->ToText() + "\r\n";
    } else {
      out += step->grid->ToText() + "\r\n";
    }
  }
  return out;
}

bool SaveProofFile(const TProof& proof, const std::string& path) {
  TWriteResult result;
  return SaveProofFile(proof, path, result);
}

bool SaveProofFile(const TProof& proof, const std::string& path, TWriteResult& result) {
  result = ReplaceFile(path, ProofFileText(proof));
  if (!result.Ok()) errno = result.error;
  return result.Ok();
}

namespace {

// How a step read from a file gets its term.
struct TTermReading {
  bool parse = true;                         // at once, into the step's grid
  std::shared_ptr<const std::string> kept;   // else the bytes its line stays in, if any
};

// The steps of the bytes, as far as they read; the report says where not.
void ReadSteps(std::string_view bytes, const TTermReading& terms, TLoadReport& report, const TStepSink& take) {
  const auto fail = [&](TLoadReport::Problem problem, std::int32_t step) {
    report.problem = problem;
    report.failedStep = step;
  };
  FileTextCursor in(bytes);
  std::int32_t count = 0;
  if (!in.ScanInteger(count)) {
    in.SkipSpace();
    // An empty file holds no steps.
    if (!in.AtEnd()) report.problem = TLoadReport::Problem::kNoStepCount;
    return;
  }
  // Every proof the program writes has a first step.
  if (count < 1) return fail(TLoadReport::Problem::kDamaged, 0);
  in.SkipSpace();
  // Numbers a step line leaves out repeat the previous step's.
  std::int32_t numbers[6] = {0, 0, 0, 0, 0, 0};
  for (std::int32_t i = 0; i < count; ++i) {
    std::string_view line;
    if (!in.ReadLine(line)) return fail(TLoadReport::Problem::kBadStepLine, i);
    if (HoldsNul(line)) return fail(TLoadReport::Problem::kDamaged, i);
    if (ScanStepNumbers(line, numbers) == 0) return fail(TLoadReport::Problem::kBadStepLine, i);
    // A file that ends inside a numbers line was cut there.
    if (!in.LastLineEnded()) return fail(TLoadReport::Problem::kDamaged, i);
    std::string_view comment, term;
    if (!in.ReadLine(comment)) comment = {};
    if (!in.ReadLine(term)) term = {};
    if (HoldsNul(comment) || HoldsNul(term)) return fail(TLoadReport::Problem::kDamaged, i);
    while (!comment.empty() && (comment.back() == '\r' || comment.back() == '\n')) comment.remove_suffix(1);

    auto step = TStep::Loaded(i, TPendingTerm{terms.kept, term});
    if (terms.parse) step->ParsePendingTerm();
    step->key = numbers[0] != 0;
    step->rule = static_cast<TRuleNumber>(numbers[5]);
    step->comment = std::string(comment);
    step->region = TRegion{numbers[3], numbers[4], numbers[1], numbers[2]};
    take(std::move(step));
  }
  // Steps beyond the count, as after a damaged count line, are not the proof's.
  in.SkipSpace();
  if (!in.AtEnd()) fail(TLoadReport::Problem::kDamaged, count);
}

bool ReadText(std::string_view bytes, const TTermReading& terms, TLoadReport& report, const TStepSink& take) {
  report = TLoadReport{};
  report.byteCount = bytes.size();
  ReadSteps(bytes, terms, report, take);
  return report.problem == TLoadReport::Problem::kNone;
}

// Whether every text of the bytes' terms surely fits the text table at
// once. A count over all the bytes settles most files; the others are
// read for their term lines.
bool TextsSurelyFit(std::string_view bytes) {
  if (TextOpeningsSurelyFit(bytes)) return true;
  std::vector<std::string_view> terms;
  TLoadReport ignored;
  ReadSteps(bytes, TTermReading{false, nullptr}, ignored,
            [&](std::unique_ptr<TStep> step) { terms.push_back(step->PendingTerm()); });
  return TermTextsSurelyFit(terms);
}

// Labels the text table refused while terms were read since refusedBefore
// make a load that was otherwise whole say so.
bool ReportDroppedTexts(TLoadReport& report, std::uint64_t refusedBefore) {
  if (report.problem == TLoadReport::Problem::kNone && TheTextTable().RefusedCount() != refusedBefore)
    report.problem = TLoadReport::Problem::kTextsDropped;
  return report.problem == TLoadReport::Problem::kNone;
}

bool ReadFile(const std::string& path, TLoadReport& report, const std::function<bool(std::string&&)>& read) {
  report = TLoadReport{};
  std::string bytes;
  report.problem = ReadWholeFile(path, bytes, report.systemError, report.byteCount);
  if (report.problem != TLoadReport::Problem::kNone) return false;
  return read(std::move(bytes));
}

}  // namespace

bool ReadProofText(std::string_view bytes, TLoadReport& report, const TStepSink& take) {
  const std::uint64_t refusedBefore = TheTextTable().RefusedCount();
  if (TextsSurelyFit(bytes)) {
    ReadText(bytes, TTermReading{}, report, take);
    return ReportDroppedTexts(report, refusedBefore);
  }
  // Steps handed over one by one and dropped would let the text table
  // reclaim their labels for the next ones, and a proof that no other
  // reader takes would read here. Such a proof is held whole while it is
  // read, as a load holds it.
  std::vector<std::unique_ptr<TStep>> steps;
  ReadText(bytes, TTermReading{}, report, [&](std::unique_ptr<TStep> step) { steps.push_back(std::move(step)); });
  const bool read = ReportDroppedTexts(report, refusedBefore);
  for (auto& step : steps) take(std::move(step));
  return read;
}

bool ReadProofFile(const std::string& path, TLoadReport& report, const TStepSink& take) {
  return ReadFile(path, report, [&](std::string&& bytes) { return ReadProofText(bytes, report, take); });
}

namespace {

// Replaces the proof's steps by those of the bytes, which their pending
// terms share.
bool ReadOwnSteps(TProof& proof, std::string bytes, TLoadReport& report) {
  const auto kept = std::make_shared<const std::string>(std::move(bytes));
  // Whether a label fits the text table is known only by interning it;
  // where one might not, every term is read below, in file order, so that
  // the report says so as when terms were read with their steps. Counted
  // first, so that the steps take the room the count let go.
  const bool surelyFit = TextsSurelyFit(*kept);
  std::vector<std::unique_ptr<TStep>> steps;
  const bool read = ReadText(*kept, TTermReading{false, kept}, report,
                             [&](std::unique_ptr<TStep> step) { steps.push_back(std::move(step)); });
  const std::uint64_t refusedBefore = TheTextTable().RefusedCount();
  if (!surelyFit)
    for (const auto& step : steps) step->ParsePendingTerm();
  proof.ReplaceSteps(std::move(steps));
  if (surelyFit) return read;
  return ReportDroppedTexts(report, refusedBefore);
}

}  // namespace

bool ReadProofFileText(TProof& proof, std::string_view bytes, TLoadReport& report) {
  proof.ReplaceSteps({});
  return ReadOwnSteps(proof, std::string(bytes), report);
}

bool LoadProofFile(TProof& proof, const std::string& path) {
  TLoadReport report;
  return LoadProofFile(proof, path, report);
}

bool LoadProofFile(TProof& proof, const std::string& path, TLoadReport& report) {
  proof.ReplaceSteps({});
  return ReadFile(path, report, [&](std::string&& bytes) { return ReadOwnSteps(proof, std::move(bytes), report); });
}
