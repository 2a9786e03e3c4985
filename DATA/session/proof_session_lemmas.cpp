// Lemmas in the editor: the library of the proof's folders, the lemmas
// offered for the selection, and a lemma applied as a new step.
#include <algorithm>

#include "lemma/lemma_folders.h"
#include "lemma/lemma_reference.h"
#include "lemma/lemma_step.h"
#include "rules/rule_catalogue.h"
#include "session/proof_session.h"

void TProofSession::SetLemmaFolders(std::vector<std::string> folders) {
  if (folders == lemmaFolders_) return;
  lemmaFolders_ = std::move(folders);
  LemmaPlacesChanged();
}

std::vector<std::string> TProofSession::LemmaPlaces() const { return LemmaFoldersFor(fileName_, lemmaFolders_); }

void TProofSession::LemmaPlacesChanged() {
  lemmas_.reset();
  offeredLemmas_.reset();
  if (!marks_) return;
  // Every lemma step may now read another lemma.
  marks_->SetLemmaPlaces({fileName_, lemmaFolders_});
  if (proof_) marks_->StepsChanged(*proof_, 0);
}

const TLemmaLibrary& TProofSession::Lemmas() const {
  if (!lemmas_) lemmas_ = std::make_unique<TLemmaLibrary>(TLemmaLibrary::Read(LemmaPlaces(), fileName_));
  return *lemmas_;
}

void TProofSession::RefreshLemmas() {
  LemmaPlacesChanged();
  Lemmas();
}

const std::vector<TLemmaOffer>& TProofSession::OfferedLemmas() const {
  if (!offeredLemmas_) {
    offeredLemmas_.emplace();
    if (atLastStep_ && selected_.traced) *offeredLemmas_ = Lemmas().Offers(*CurrentStep()->grid, selected_);
  }
  return *offeredLemmas_;
}

bool TProofSession::ApplyLemma(const TLemmaOffer& offer) {
  const std::vector<TLemmaOffer>& offered = OfferedLemmas();
  if (!atLastStep_ || std::find(offered.begin(), offered.end(), offer) == offered.end()) return false;
  const TLemma& lemma = Lemmas().Lemmas()[static_cast<std::size_t>(offer.lemma)];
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
