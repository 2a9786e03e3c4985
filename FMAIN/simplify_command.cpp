// "Simplify Selection": the steps that shrink the selected cells of the
// last step, one after the other, appended as ordinary rule steps that one
// Undo takes back.
#include <vector>

#include "FMAIN/single_form.h"
#include "search/simplifier.h"

void TSingleForm::EditSimplifyClick() {
  if (!session_.AtLastStep() || session_.Selection() == nullptr) return;
  TSimplifyOptions options;
  options.region = session_.SelectedRegion().region;
  const TSimplifyResult result = Simplify(*session_.CurrentStep()->grid, options);
  if (result.steps.empty()) {
    TellWhyNot(QStringLiteral("No shrinking step applies inside the selection."));
    return;
  }
  std::vector<TRuleStep> chain;
  for (const TSimplifyStep& found : result.steps) chain.push_back(found.step);
  session_.AppendChain(chain);
}
