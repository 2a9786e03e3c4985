// "Find &Steps...": a search for the rule steps from the last step to a
// typed term, appended as ordinary rule steps that one Undo takes back.
#include <QAction>

#include "platform/dialogs.h"
#include "FMAIN/find_steps_dialog.h"
#include "FMAIN/search_progress.h"
#include "FMAIN/single_form.h"

namespace {
QString LimitsText(const TSearchLimits& limits) {
  return QStringLiteral("at most %1 steps, %2 seconds, %3 MB")
      .arg(limits.maxSteps)
      .arg(limits.seconds)
      .arg(limits.memoryBytes >> 20);
}

QString NotFoundText(TSearchResult::Outcome outcome, const TSearchLimits& limits) {
  using TOutcome = TSearchResult::Outcome;
  QString why;
  switch (outcome) {
    case TOutcome::kTimeLimit:
      why = QStringLiteral("No derivation found within %1 seconds.").arg(limits.seconds);
      break;
    case TOutcome::kMemoryLimit:
      why = QStringLiteral("No derivation found before the terms seen filled %1 MB.").arg(limits.memoryBytes >> 20);
      break;
    case TOutcome::kExhausted:
      why = QStringLiteral("No derivation exists: every term reachable from the last step was tried.");
      break;
    default:
      why = QStringLiteral("No derivation within %1 steps.").arg(limits.maxSteps);
      break;
  }
  return why + QStringLiteral("\nLimits used: ") + LimitsText(limits) + u'.';
}

std::vector<TRuleStep> RuleSteps(const std::vector<TFoundStep>& chain) {
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : chain) steps.push_back(found.step);
  return steps;
}

QString AritiesText(const TGrid& from, const TGrid& to) {
  return QStringLiteral("The terms' outer arities differ (%1 to %2 wires, and %3 to %4 wires): no rule changes them.")
      .arg(OuterLeftWires(from))
      .arg(OuterRightWires(from))
      .arg(OuterLeftWires(to))
      .arg(OuterRightWires(to));
}
}  // namespace

void TSingleForm::SetFindStepsLimits(const TSearchLimits& limits) { findStepsLimits_ = limits; }

void TSingleForm::EditFindStepsClick() {
  if (!session_.AtLastStep()) return;
  TFindStepsDialog ask(this);
  if (ask.exec() != QDialog::Accepted || ask.Goal().isEmpty()) return;
  // Read before the search starts: it must not meet an interning.
  TGrid goal;
  goal.Parse(ask.Goal().toStdString());
  TGrid start;
  start.CopyFrom(*session_.Proof().Step(session_.Proof().StepCount() - 1)->grid);
  const QString caption = QStringLiteral("Find Steps");
  if (!SameOuterWires(start, goal)) {
    dialogs_.Ask(this, {caption, AritiesText(start, goal), TButtons::kOk, TMessageIcon::kWarning});
    return;
  }
  // The step list may draw or mark steps not read yet while the search
  // runs; reading them then would wait for the whole search.
  session_.Proof().ReadEveryTerm();
  TSearchLimits limits = findStepsLimits_;
  limits.bestFirst = ask.BestFirst();
  const TSearchResult result = searches_.Run(this, start, goal, limits);
  if (result.outcome == TSearchResult::Outcome::kCancelled) return;
  if (result.outcome == TSearchResult::Outcome::kFound) {
    session_.AppendChain(RuleSteps(result.steps));
    return;
  }
  const QString notFound = NotFoundText(result.outcome, limits);
  if (result.closest.empty()) {
    dialogs_.Ask(this, {caption, notFound, TButtons::kOk, TMessageIcon::kInformation});
    return;
  }
  // A best-first search that stopped short: its chain to the nearest term
  // is appended only when asked for.
  const QString offer = QStringLiteral("\n\nAppend the %1 steps to the term met nearest the goal?").arg(result.closest.size());
  if (dialogs_.Ask(this, {caption, notFound + offer, TButtons::kYesNo, TMessageIcon::kQuestion}) == TAnswer::kYes)
    session_.AppendChain(RuleSteps(result.closest));
}
