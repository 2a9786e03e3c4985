// "Simplify Selection": the steps that shrink the selected cells of the
// last step, one after the other, found on a thread of their own with
// progress and Cancel, and appended as ordinary rule steps that one Undo
// takes back.
#include <vector>

#include "platform/dialogs.h"
#include "FMAIN/single_form.h"
#include "search/simplifier.h"

void TSingleForm::EditSimplifyClick() {
  if (!session_.AtLastStep() || session_.Selection() == nullptr) return;
  TSimplifyOptions options;
  options.region = session_.SelectedRegion().region;
  TGrid term;
  term.CopyFrom(*session_.CurrentStep()->grid);
  // The step list may draw steps not read yet while the work runs.
  session_.Proof().ReadEveryTerm();
  const TSimplifyResult result = searches_.Simplify(this, term, options);
  const bool cancelled = result.end == TSimplifyResult::End::kCancelled;
  if (result.steps.empty()) {
    if (!cancelled) TellWhyNot(QStringLiteral("No shrinking step applies inside the selection."));
    return;
  }
  if (cancelled) {
    // Each step found holds; the user says whether the unfinished chain is wanted.
    const QString offer = QStringLiteral("Simplifying was cancelled.\n\nAppend the %1 steps found so far?").arg(result.steps.size());
    if (dialogs_.Ask(this, {QStringLiteral("Simplify Selection"), offer, TButtons::kYesNo, TMessageIcon::kQuestion}) !=
        TAnswer::kYes)
      return;
  }
  std::vector<TRuleStep> chain;
  for (const TSimplifyStep& found : result.steps) chain.push_back(found.step);
  session_.AppendChain(chain);
}
