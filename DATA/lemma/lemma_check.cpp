// Checking lemma steps by reference, each lemma file once per run.
#include "lemma/lemma_check.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <unordered_set>

#include "files/load_problem_text.h"
#include "lemma/lemma_folders.h"
#include "lemma/lemma_match.h"
#include "lemma/lemma_reference.h"
#include "rules/rule_catalogue.h"

namespace {

std::string RegionText(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

// What a step adds to the foundation of its file: its rule, or its
// comment where it was made by hand; a lemma step adds its lemma instead.
void RecordStep(TLemmaFile& file, const TStep& step, std::int32_t index, const TProofCheck& check) {
  // TProofChecker lists the step just added in referencedSteps when it took it as a lemma step.
  // CheckStep has by then put the lemma's file into the record's uses, so recording the comment
  // here as well would count the step as hand-made. This is why RecordStep must run right after
  // Add, while back() still speaks of this step.
  if (!check.referencedSteps.empty() && check.referencedSteps.back() == index) return;
  if (step.rule == kManualRule)
    file.handMade.push_back(step.comment);
  else
    file.rules.push_back(step.rule);
}

// Why the file does not hold: its first failure, or what the failing
// lemma behind that step passed on, so that a chain names the root cause
// once.
template <typename Inherited>
void SetCause(TLemmaFile& file, const TProofCheck& check, const std::map<std::int32_t, Inherited>& inherited,
              const std::vector<std::int32_t>& unchecked) {
  // With no failure the cause stays empty, which is what Holds() and CheckStep read as a file that
  // holds.
  if (check.failures.empty()) return;
  const TProofCheck::Failure& first = check.failures.front();
  // If C fails at its step 3, B uses C and A uses B, then B takes over the cause "C:3: reason" as
  // it stands, and A takes the same text from B. Without this lookup each file would wrap the text
  // of the one below it.
  if (const auto found = inherited.find(first.step); found != inherited.end()) {
    file.cause = found->second.cause;
    file.causeUnchecked = found->second.unchecked;
    return;
  }
  file.cause = file.name + ":" + std::to_string(first.step) + ": " + first.reason;
  // The flag is set only if the first failing step itself is among the unchecked ones; later
  // unchecked steps do not count.
  file.causeUnchecked = std::find(unchecked.begin(), unchecked.end(), first.step) != unchecked.end();
}

}  // namespace

std::string LemmaFileKey(const std::string& path) {
  // With a null buffer realpath allocates the result, which has to be freed here. Two paths that
  // reach one file through links give the same key, so the file gets one record.
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string key(real);
  std::free(real);
  return key;
}

// One lemma file on the explicit stack: read whole (its terms parsed only
// when checked), with the lemma files its steps name, visited in turn.
struct TLemmaChecker::TFrame {
  std::string key;
  TProof proof;
  std::vector<std::string> folders;
  std::vector<std::pair<std::string, std::string>> uses;  // keys and names
  // Index of the next entry of `uses` to visit. It survives while a used lemma is worked on above
  // this frame, so the scan resumes where it stopped.
  std::size_t next = 0;
};

TLemmaChecker::TLemmaChecker(std::vector<std::string> lemmaFolders) : lemmaFolders_(std::move(lemmaFolders)) {}

TLemmaChecker::~TLemmaChecker() = default;

const TLemmaFile* TLemmaChecker::File(const std::string& key) const {
  const auto found = files_.find(key);
  return found == files_.end() ? nullptr : found->second.get();
}

// Writes the chain from the first entry with this key to its end, then closes it with the key's
// own name. With A, B and C being checked and C naming B, the text is "B -> C -> B"; A leads to
// the cycle but is not part of it.
std::string TLemmaChecker::CycleThrough(const std::string& key) const {
  std::string text;
  bool inCycle = false;
  for (const auto& [chainKey, name] : chain_) {
    inCycle = inCycle || chainKey == key;
    if (inCycle) text += name + " -> ";
  }
  const TLemmaFile* file = File(key);
  return text + (file ? file->name : key);
}

TLemmaFile& TLemmaChecker::Visit(const std::string& key, const std::string& name) {
  // A known record is returned in whatever state it is, also while it is still being checked. The
  // caller has to look at `checking` and `read` before it uses the lemma.
  if (const auto found = files_.find(key); found != files_.end()) return *found->second;
  std::vector<std::unique_ptr<TFrame>> stack;
  // Reads a file and puts it on the stack; one that does not read is done.
  const auto start = [&](const std::string& fileKey, const std::string& fileName) {
    auto file = std::make_unique<TLemmaFile>();
    TLemmaFile& record = *file;
    record.name = fileName;
    // The record is entered before the file is loaded, so a file that cannot be read is known too
    // and is not tried again. The reference `record` stays valid when the map grows, because the
    // map holds the record through a pointer.
    files_.emplace(fileKey, std::move(file));
    auto frame = std::make_unique<TFrame>();
    frame->key = fileKey;
    TLoadReport report;
    ++filesRead_;
    if (!LoadProofFile(frame->proof, fileKey, report)) {
      record.unreadReason = LoadProblemText(report);
      return;
    }
    record.read = true;
    record.checking = true;
    chain_.emplace_back(fileKey, fileName);
    frame->folders = LemmaFoldersFor(fileKey, lemmaFolders_);
    // Step 0 has no step before it and so cannot be a lemma step.
    for (std::int32_t i = 1; i < frame->proof.StepCount(); ++i) {
      const TStep& step = frame->proof.StoredStep(i);
      if (step.rule != kManualRule) continue;
      const std::optional<TLemmaReference> reference = ReadLemmaStepComment(step.comment);
      if (!reference) continue;
      const TLemmaLookup lookup = FindLemmaFile(reference->name, frame->folders);
      // A name that is not found is passed over here; CheckStep repeats the lookup with the same
      // folders and reports the problem at the step.
      if (!lookup.path.empty()) frame->uses.emplace_back(lookup.path, reference->name);
    }
    stack.push_back(std::move(frame));
  };
  start(key, name);
  while (!stack.empty()) {
    TFrame& frame = *stack.back();
    bool started = false;
    while (!started && frame.next < frame.uses.size()) {
      const auto& [useKey, useName] = frame.uses[frame.next++];
      // This skips files that are finished, unreadable or still on the stack. Skipping the last
      // kind is what ends the walk on a cycle; CheckStep then finds the record still marked as
      // checking.
      if (files_.count(useKey)) continue;
      start(useKey, useName);
      started = true;
    }
    // After a start the loop looks at the top of the stack again: the new frame if the file was
    // read, otherwise this one with its next use. A file's own steps are therefore checked only
    // after the lemmas collected for it.
    if (started) continue;
    // Every lemma it uses is known (or is on the stack: a cycle).
    TLemmaFile& file = *files_.at(frame.key);
    std::map<std::int32_t, TInherited> inherited;
    std::vector<std::int32_t> unchecked;
    TProofChecker checker(0, [&](const TStep& previous, std::int32_t previousIndex, const TStep& step) {
      TInherited cause;
      // The lemmas collected in `uses` have records by now, so the Visit inside CheckStep returns
      // at once for them and does not start a nested walk.
      auto checked = CheckStep(previous, previousIndex, step, frame.folders, frame.key, &file.uses, &cause);
      // The callback is given the index of the previous step, so the step under check is
      // previousIndex + 1. SetCause looks failures up by that number.
      if (!cause.cause.empty()) inherited[previousIndex + 1] = std::move(cause);
      if (checked && checked->unchecked) unchecked.push_back(previousIndex + 1);
      return checked;
    });
    for (std::int32_t i = 0; i < frame.proof.StepCount(); ++i) {
      const TStep& step = *frame.proof.Step(i);
      checker.Add(frame.proof.Step(i - 1), step);
      RecordStep(file, step, i, checker.Result());
    }
    file.lemma = LemmaOfProof(frame.proof, file.name, frame.key);
    SetCause(file, checker.Result(), inherited, unchecked);
    file.checking = false;
    // Both stacks were pushed together in `start` and have to shrink together, or CycleThrough
    // would name finished files. `frame` refers into the popped entry and must not be used after
    // this.
    chain_.pop_back();
    stack.pop_back();
  }
  return *files_.at(key);
}

// Returns nothing when the comment is not a lemma reference, so that the step is not treated as a
// lemma step. Otherwise an empty `problem` means that the lemma gives exactly this step.
// `unchecked` marks problems where the lemma could not be judged, as opposed to those where it was
// looked at and found not to fit.
std::optional<TReferencedStep> TLemmaChecker::CheckStep(const TStep& previous, std::int32_t previousIndex,
                                                        const TStep& step, const std::vector<std::string>& folders,
                                                        const std::string& ownKey, std::vector<std::string>* uses,
                                                        TInherited* inherited) {
  const std::optional<TLemmaReference> reference = ReadLemmaStepComment(step.comment);
  if (!reference) return std::nullopt;
  TReferencedStep checked{LemmaStepName(*reference), {}};
  std::string& problem = checked.problem;
  const std::string lemmaName = "lemma " + reference->name;
  const TLemmaLookup lookup = FindLemmaFile(reference->name, folders);
  if (lookup.path.empty()) {
    problem = lookup.problem;
    checked.unchecked = true;
    return checked;
  }
  // Noted before the lemma is judged, so a lemma that fails is still among the uses. A lemma named
  // by several steps is added each time; FoundationOf drops the repeats.
  if (uses) uses->push_back(lookup.path);
  // A proof held elsewhere may name its own file while that file has no record here. Visit would
  // then read the stored file as if it were an ordinary lemma, so the cycle is reported before
  // that.
  if (lookup.path == ownKey && !File(ownKey)) {
    problem = lemmaName + " is part of a cycle: " + reference->name + " -> " + reference->name;
    checked.unchecked = true;
    return checked;
  }
  const TLemmaFile& file = Visit(lookup.path, reference->name);
  // This has to come before the test of `read`: CheckFile sets `read` only at its end, so a cycle
  // back to its file would otherwise be reported as unreadable. The record also has no statement
  // yet at this point.
  if (file.checking) {
    problem = lemmaName + " is part of a cycle: " + CycleThrough(lookup.path);
    checked.unchecked = true;
    return checked;
  }
  if (!file.read) {
    problem = lemmaName + " cannot be read: " + file.unreadReason;
    checked.unchecked = true;
    return checked;
  }
  const TLemma& lemma = *file.lemma;
  // Tested before the cause, so a lemma that was changed and also fails is reported as changed.
  // `unchecked` stays false, since the lemma was read.
  if (lemma.hash != reference->hash) {
    problem = lemmaName + " has changed since this step was made: it now states " + lemma.Statement();
    return checked;
  }
  if (!file.cause.empty()) {
    problem = lemmaName + " does not check: " + file.cause;
    checked.unchecked = file.causeUnchecked;
    // Only the bare cause is handed on, without the "does not check" wording, so that SetCause can
    // pass it up a chain unchanged.
    if (inherited) *inherited = {file.cause, file.causeUnchecked};
    return checked;
  }
  const TLemmaRewrite rewrite = RewriteByLemma(*previous.grid, previous.region, lemma, reference->reversed);
  if (!rewrite.result) {
    problem = lemmaName + " does not apply to the region " + RegionText(previous.region) + " stored with step " +
              std::to_string(previousIndex) + ": " + rewrite.problem;
    return checked;
  }
  // The region is the one stored with the previous step, and the rewritten term must equal this
  // step's term as text.
  const std::string derived = rewrite.result->term.ToText(), stored = step.grid->ToText();
  if (derived != stored) problem = lemmaName + " gives " + derived + ", not " + stored;
  return checked;
}

TCheckedFile TLemmaChecker::CheckFile(const std::string& path) {
  TCheckedFile checked;
  checked.key = LemmaFileKey(path);
  const std::string& key = checked.key;
  // A file met before as a lemma keeps that record; it is read again only
  // for its own report.
  TLemmaFile scratch;
  TLemmaFile* file = &scratch;
  // A new file gets a record in the map, so later proofs can use it as a lemma without reading it
  // again. For a known file the results go to `scratch`, and the lemma record keeps its name and
  // findings.
  if (!files_.count(key)) file = files_.emplace(key, std::make_unique<TLemmaFile>()).first->second.get();
  file->name = path;
  file->checking = true;
  // Being on the chain and marked as checking is what lets a lemma that leads back to this file be
  // reported as a cycle with this path in it.
  chain_.emplace_back(key, path);
  const std::vector<std::string> folders = LemmaFoldersFor(path, lemmaFolders_);
  std::map<std::int32_t, TInherited> inherited;
  std::vector<std::int32_t> unchecked;
  TProofChecker checker(0, [&](const TStep& previous, std::int32_t previousIndex, const TStep& step) {
    TInherited cause;
    auto result = CheckStep(previous, previousIndex, step, folders, key, &file->uses, &cause);
    if (!cause.cause.empty()) inherited[previousIndex + 1] = std::move(cause);
    if (result && result->unchecked) unchecked.push_back(previousIndex + 1);
    return result;
  });
  // Each step is checked as it is read, against the one before it only,
  // so that a long proof is never held whole; the first is kept for the
  // statement.
  std::unique_ptr<TStep> first, last;
  std::int32_t index = 0;
  ++filesRead_;
  checked.read = ReadProofFile(path, checked.report, [&](std::unique_ptr<TStep> step) {
    // The previous step is null for step 0, `first` for step 1 and `last` from step 2 on. The step
    // is moved away only after it has been checked and recorded.
    checker.Add(last ? last.get() : first.get(), *step);
    RecordStep(*file, *step, index++, checker.Result());
    (first ? last : first) = std::move(step);
  });
  chain_.pop_back();
  checked.check = checker.Result();
  file->read = checked.read;
  if (!checked.read) file->unreadReason = LoadProblemText(checked.report);
  // A file with a single step has that step as both ends of its statement; if no step arrived, the
  // lemma stays unset.
  if (first) file->lemma = LemmaOfEnds(*first, last ? *last : *first, file->name, key);
  SetCause(*file, checked.check, inherited, unchecked);
  file->checking = false;
  return checked;
}

TReferenceCheck TLemmaChecker::ReferenceCheckFor(const std::string& proofPath, std::vector<std::string>* uses) {
  std::vector<std::string> folders = LemmaFoldersFor(proofPath, lemmaFolders_);
  // Without a path the key stays empty, and since a found lemma has a non-empty path, the test for
  // the proof's own file cannot match.
  std::string ownKey = proofPath.empty() ? std::string() : LemmaFileKey(proofPath);
  // The folders and the key are moved into the returned function, but `uses` is kept as a bare
  // pointer, so that vector must live as long as the function is called.
  return [this, folders = std::move(folders), ownKey = std::move(ownKey), uses](
             const TStep& previous, std::int32_t previousIndex, const TStep& step) {
    return CheckStep(previous, previousIndex, step, folders, ownKey, uses, nullptr);
  };
}

// Walks the records depth first without reading files, so it covers only what has been checked so
// far. Lemmas are listed once, but a rule used by several steps appears once for each of them.
TLemmaFoundation TLemmaChecker::FoundationOf(const std::vector<std::string>& uses) const {
  TLemmaFoundation foundation;
  std::unordered_set<std::string> seen;
  // Filled in reverse because entries are taken from the back. For uses a, b the order is a, then
  // what a rests on, then b.
  std::vector<std::string> waiting(uses.rbegin(), uses.rend());
  while (!waiting.empty()) {
    const std::string key = std::move(waiting.back());
    waiting.pop_back();
    // This also ends the walk when lemmas use each other in a cycle.
    if (!seen.insert(key).second) continue;
    const TLemmaFile* file = File(key);
    if (!file) continue;
    foundation.lemmas.push_back(file->name);
    foundation.rules.insert(foundation.rules.end(), file->rules.begin(), file->rules.end());
    foundation.handMade.insert(foundation.handMade.end(), file->handMade.begin(), file->handMade.end());
    waiting.insert(waiting.end(), file->uses.rbegin(), file->uses.rend());
  }
  return foundation;
}
