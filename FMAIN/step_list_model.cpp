/*
 * Presents the steps of a proof it does not own as rows for a list view. StepsChanged and
 * MarksChanged announce which rows came, went or changed, and data then answers role by role from
 * the proof and the marks as they stand. Lookups in the proof are bounded by rows_, the count last
 * announced, so views and model agree even while the proof's own count differs.
 */
#include "FMAIN/step_list_model.h"

#include "model/proof.h"
#include "rules/rule_catalogue.h"

TStepListModel::TStepListModel(const TStepMarks& marks, QObject* parent) : QAbstractListModel(parent), marks_(marks) {}

void TStepListModel::StepsChanged(const TProof& proof, int first) {
  const int rows = proof.StepCount();
  if (&proof != proof_) {
    beginResetModel();
    proof_ = &proof;
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows < rows_) {
    // Going from 10 steps to 7 removes rows 7 to 9; rows_ must change between the begin and end
    // calls, as Qt's model protocol demands.
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  // Taken before any insertion, so new rows are not also reported as changed: growing from 10 to
  // 12 with `first` 8 inserts 10 and 11, then reports 8 and 9.
  const int changedEnd = rows_;
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
  if (first < changedEnd) emit dataChanged(index(std::max(0, first)), index(changedEnd - 1));
}

void TStepListModel::MarksChanged(TMarkSpan span) {
  // The span may reach past the rows announced so far.
  const int end = std::min(span.end, rows_);
  if (span.first < end) emit dataChanged(index(span.first), index(end - 1), {kMarkRole, Qt::ToolTipRole});
}

// A negative row is the caller's to rule out.
const TStep* TStepListModel::StepAt(int row) const { return proof_ && row < rows_ ? proof_->Step(row) : nullptr; }

int TStepListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TStepListModel::data(const QModelIndex& index, int role) const {
  // A row's number, caption and mark need no term: a step still in its
  // file stays there until its picture is drawn.
  if (!proof_ || index.row() < 0 || index.row() >= rows_) return {};
  const TStep* step = &proof_->StoredStep(index.row());
  switch (role) {
    case Qt::DisplayRole: return Caption(*step);
    case Qt::ToolTipRole: return ToolTip(index.row());
    case kNumberRole: return QString::number(index.row()) + u'.';
    case kMarkRole:
      return static_cast<int>(MarkAt(index.row()).kind);
    default: return {};
  }
}

// A hand-made step says what the user wrote; a rule step names its rule.
QString TStepListModel::Caption(const TStep& step) const {
  if (step.rule == kManualRule || step.rule == kNoRule) return QString::fromStdString(step.comment);
  return QString::fromStdString(RuleName(step.rule));
}

TStepMark TStepListModel::MarkAt(int row) const { return row < marks_.Count() ? marks_.Mark(row) : TStepMark{}; }

QString TStepListModel::ToolTip(int row) const {
  const TStepMark mark = MarkAt(row);
  switch (mark.kind) {
    case TStepMark::Kind::kUnknown: return QStringLiteral("Not checked yet");
    case TStepMark::Kind::kStart: return QStringLiteral("The first term");
    case TStepMark::Kind::kDerives: return QStringLiteral("Its rule makes it from the step before");
    case TStepMark::Kind::kHandMade: return QStringLiteral("Made by hand: ") + QString::fromStdString(mark.text);
    case TStepMark::Kind::kFails: return QString::fromStdString(mark.text);
    case TStepMark::Kind::kLemma:
      return QStringLiteral("Made by ") + QString::fromStdString(mark.text) + QStringLiteral(", which holds");
  }
  return {};
}
