#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/proof.h"
#include "rules/proof_check.h"

class TWorkerThread;

// What the check says of one step.
struct TStepMark {
  enum class Kind : std::uint8_t {
    kUnknown,   // not checked yet
    kStart,     // the first term, which nothing needs to make
    kDerives,   // a rule step that its rule re-derives from the step before
    kHandMade,  // typed by hand: taken on trust
    kFails,     // a rule step that does not follow from the step before
    kLemma,     // a lemma step whose lemma holds and makes it from the step before
  };
  Kind kind = Kind::kUnknown;
  // The comment of a hand-made step, why a failing step fails, what a lemma
  // step names ("lemma NAME").
  std::string text;

  bool operator==(const TStepMark&) const = default;
};

// The steps whose marks became known at once: [first, end).
struct TMarkSpan {
  std::int32_t first = 0;
  std::int32_t end = 0;
  bool Empty() const { return end <= first; }
};

// Every step's mark, kept up to date as the proof changes: the steps are
// checked in order, a chunk at a time, on a worker, from copies taken on
// the owner's thread, so that the owner never waits for a check. Results
// carry the revision of the proof they were made for; those of an older
// revision are dropped. All calls are made on the owner's thread.
class TStepMarks {
 public:
  using TJob = std::function<void()>;
  // Runs jobs away from the owner's thread, one at a time, in the order given.
  using TRunner = std::function<void(TJob job)>;
  // Called on the worker when results wait; the owner then calls
  // TakeResults on its own thread.
  using TReadyCall = std::function<void()>;

  // Steps checked by one job: enough that the owner is told seldom, few
  // enough that work for a proof that has changed since ends soon. A job
  // holds the text table one step at a time.
  static constexpr std::int32_t kChunkSteps = 256;

  // Checks on a worker thread of its own.
  explicit TStepMarks(TReadyCall ready);
  TStepMarks(TReadyCall ready, TRunner runner);
  TStepMarks(const TStepMarks&) = delete;
  TStepMarks& operator=(const TStepMarks&) = delete;
  ~TStepMarks();

  // The steps of `proof` from `first` on are new or changed, or some were
  // taken off its end; a proof not seen before changed from 0. Their marks
  // become unknown and are made again. The proof must live until the next
  // call or until the marks go.
  void StepsChanged(const TProof& proof, std::int32_t first);

  // Takes the results that wait, drops the stale ones, and hands the next
  // steps to the worker. Says which marks became known.
  TMarkSpan TakeResults();

  std::int32_t Count() const { return static_cast<std::int32_t>(kinds_.size()); }
  TStepMark Mark(std::int32_t step) const;
  // Every step's mark is known.
  bool Done() const { return known_ == Count(); }
  // How many rule steps the worker derived again by running their rule, in
  // the results taken so far.
  std::int32_t RulesRun() const { return rulesRun_; }

  // Where the lemmas of the proof's lemma steps are found: the folder of
  // its file (none when empty), then the lemma folders. Without them a
  // lemma step is a hand-made one. Marks made from now on use them.
  struct TLemmaPlaces {
    std::string proofPath;
    std::vector<std::string> folders;
  };
  void SetLemmaPlaces(TLemmaPlaces places);

 private:
  struct TOutbox;
  void SendChunks();

  std::shared_ptr<TOutbox> outbox_;
  std::unique_ptr<TWorkerThread> worker_;  // when no runner is given
  TRunner runner_;
  const TProof* proof_ = nullptr;
  // A long proof has a mark per step and a text for few: the kinds, and
  // the texts of the known marks that have one, in step order.
  std::vector<TStepMark::Kind> kinds_;
  std::vector<std::pair<std::int32_t, std::string>> texts_;
  std::uint64_t revision_ = 0;
  std::int32_t known_ = 0;  // the marks of steps [0, known_) are known
  std::int32_t sent_ = 0;   // steps [known_, sent_) are with the worker
  std::int32_t rulesRun_ = 0;
  std::shared_ptr<const TLemmaPlaces> lemmaPlaces_;
};

// The marks of steps [first, first + steps.size()) of a proof, each step
// checked against the one before it (`previous` for the first; none for
// step 0), with the reasons a whole check gives; `rulesRun`, when given,
// counts the rules the check ran. Terms of `steps` still in their file's
// bytes are read first, on the calling thread.
// Lemma steps are checked by `references` where given.
std::vector<TStepMark> CheckSteps(const TStep* previous, std::int32_t first,
                                  const std::vector<std::unique_ptr<TStep>>& steps, std::int32_t* rulesRun = nullptr,
                                  const TReferenceCheck& references = {});
