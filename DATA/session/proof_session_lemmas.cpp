// Lemmas in the editor: the library of the proof's folders, the lemmas
// offered for the selection, and a lemma applied as a new step.
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "lemma/lemma_folders.h"
#include "lemma/lemma_reference.h"
#include "lemma/lemma_step.h"
#include "rules/rule_catalogue.h"
#include "session/proof_session.h"

// Shared between the session and the job that reads ahead, so a job whose read was dropped still
// has somewhere to write. `library` is null until the read has finished, and both the wait and the
// poll test for that under `lock`.
struct TProofSession::TLemmaRead {
  std::mutex lock;
  std::condition_variable done;
  std::unique_ptr<TLemmaLibrary> library;
};

void TProofSession::SetLemmaFolders(std::vector<std::string> folders) {
  if (folders == lemmaFolders_) return;
  lemmaFolders_ = std::move(folders);
  LemmaPlacesChanged();
}

std::vector<std::string> TProofSession::LemmaPlaces() const { return LemmaFoldersFor(fileName_, lemmaFolders_); }

void TProofSession::LemmaPlacesChanged() {
  lemmas_.reset();
  // A read ahead of the old places ends unheard.
  lemmaRead_.reset();
  // Offers name their lemma by its index in the library dropped above, so they must go with it.
  offeredLemmas_.reset();
  if (!marks_) return;
  // Every lemma step may now read another lemma.
  marks_->SetLemmaPlaces({fileName_, lemmaFolders_});
  if (proof_) marks_->StepsChanged(*proof_, 0);
}

bool TProofSession::TakeLemmasRead(bool wait) const {
  std::unique_lock lock(lemmaRead_->lock);
  if (wait) lemmaRead_->done.wait(lock, [&] { return lemmaRead_->library != nullptr; });
  if (!lemmaRead_->library) return false;
  lemmas_ = std::move(lemmaRead_->library);
  // The mutex lives in the object that the reset below may destroy, since the job may already have
  // let go of its share.
  lock.unlock();
  lemmaRead_.reset();
  ++lemmaReads_;
  return true;
}

// Blocks until a library is there: the cached one, else the one being read ahead, else one read
// here on the caller's thread.
const TLemmaLibrary& TProofSession::Lemmas() const {
  if (lemmas_) return *lemmas_;
  if (lemmaRead_ && TakeLemmasRead(true)) return *lemmas_;
  lemmas_ = std::make_unique<TLemmaLibrary>(TLemmaLibrary::Read(LemmaPlaces(), fileName_));
  ++lemmaReads_;
  if (lemmasReadCall_) lemmasReadCall_();
  return *lemmas_;
}

const TLemmaLibrary* TProofSession::ReadLemmas() const {
  if (!lemmas_ && lemmaRead_) TakeLemmasRead(false);
  return lemmas_.get();
}

void TProofSession::RefreshLemmas() {
  LemmaPlacesChanged();
  ReadLemmasAhead();
}

void TProofSession::ReadLemmasAhead() {
  if (lemmas_ || lemmaRead_) return;
  if (!lemmaReader_) lemmaReader_ = std::make_unique<TWorkerThread>();
  lemmaRead_ = std::make_shared<TLemmaRead>();
  // The job captures copies and not the session, so folders or a file name changed meanwhile do
  // not reach it.
  lemmaReader_->Post([read = lemmaRead_, places = LemmaPlaces(), skip = fileName_, call = lemmasReadCall_] {
    auto library = std::make_unique<TLemmaLibrary>(TLemmaLibrary::Read(places, skip));
    {
      const std::lock_guard lock(read->lock);
      read->library = std::move(library);
      read->done.notify_all();
    }
    if (call) call();
  });
}

const std::vector<TLemmaOffer>& TProofSession::OfferedLemmas() const {
  if (!offeredLemmas_) {
    offeredLemmas_.emplace();
    // Away from the last step, or with nothing traced, the empty list is kept and no library is
    // read for it.
    if (atLastStep_ && selected_.traced) *offeredLemmas_ = Lemmas().Offers(*CurrentStep()->grid, selected_);
  }
  return *offeredLemmas_;
}

bool TProofSession::ApplyLemma(const TLemmaOffer& offer) {
  const std::vector<TLemmaOffer>& offered = OfferedLemmas();
  // Only a current offer passes, so its index fits the library used below.
  if (!atLastStep_ || std::find(offered.begin(), offered.end(), offer) == offered.end()) return false;
  const TLemma& lemma = Lemmas().Lemmas()[static_cast<std::size_t>(offer.lemma)];
  // The count before the append is the new step's index: with steps 0 to 4, `added` is 5.
  const std::int32_t added = proof_->StepCount();
  if (!AppendLemmaStep(*proof_, lemma, offer.reversed, selected_)) return false;
  ++work_.rulesRun;
  history_.ForgetDerivations();
  THistoryEntry entry{THistoryEntry::Kind::kAppended, 1, {kManualRule}, {}, 0};
  entry.lemma = LemmaStepName({lemma.name, offer.reversed, lemma.hash});
  history_.Push(std::move(entry));
  ModifiedFromHistory();
  TellStepsChanged(added);
  ShowStep(added);
  TellHistoryChanged();
  return true;
}
