/*
 * Keeps the picture and the Find button in step with the typed goal. Each change of the text runs
 * GoalChanged, which redraws the term and enables the button only for a non-empty text. The caller
 * runs the dialog, then reads Goal and BestFirst from the widgets.
 */
#include "FMAIN/find_steps_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "FMAIN/drawing_colours.h"
#include "platform/picture_painting.h"

namespace {
constexpr int kPixelsPerUnit = 24;
constexpr int kMargin = 4;
}  // namespace

QImage TFindStepsDialog::GoalPicture(const QString& text, const TTermColours& colours) {
  if (text.isEmpty()) return {};
  return TermPicture(text.toStdString(), kPixelsPerUnit, kMargin, {}, nullptr, colours);
}

TFindStepsDialog::TFindStepsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FindStepsDialog"));
  setWindowTitle(QStringLiteral("Find Steps"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Steps from the last step to the term:"), this));
  goal_ = new QLineEdit(this);
  goal_->setObjectName(QStringLiteral("FindStepsGoal"));
  QFont mono(QStringLiteral("Courier New"));
  // The hint picks another fixed-width font where the named one is not installed.
  mono.setStyleHint(QFont::Monospace);
  goal_->setFont(mono);
  layout->addWidget(goal_);
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("FindStepsPicture"));
  picture_->setAlignment(Qt::AlignCenter);
  // Keeps room for a picture while the text is still empty.
  picture_->setMinimumSize(200, 80);
  layout->addWidget(picture_, 1);
  bestFirst_ = new QCheckBox(QStringLiteral("&Nearest terms first (may not be shortest)"), this);
  bestFirst_->setObjectName(QStringLiteral("FindStepsBestFirst"));
  layout->addWidget(bestFirst_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // Only the label changes; the button keeps its accepting role, so the accepted signal below
  // still comes from it.
  ok_->setText(QStringLiteral("Find"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(goal_, &QLineEdit::textChanged, this, [this] { GoalChanged(); });
  // No textChanged has come yet, so this first call disables Find for the empty text.
  GoalChanged();
}

QString TFindStepsDialog::Goal() const { return goal_->text(); }
// A text that differs from the present one sends textChanged, so the picture and the button follow
// as with typing.
void TFindStepsDialog::SetGoal(const QString& text) { goal_->setText(text); }
bool TFindStepsDialog::BestFirst() const { return bestFirst_->isChecked(); }
void TFindStepsDialog::SetBestFirst(bool nearestFirst) { bestFirst_->setChecked(nearestFirst); }

void TFindStepsDialog::GoalChanged() {
  // The palette is read at each change, so new screen colours show from the next edit on.
  const QImage picture = GoalPicture(goal_->text(), ScreenTermColours(palette()));
  picture_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  ok_->setEnabled(!goal_->text().isEmpty());
}
