/*
 * Shows the progress of a print job and records the wish to stop it. Each status update sets the
 * label and bar and then runs pending events, which is when a click on Cancel arrives. The button,
 * Esc and closing all set one flag that the job reads through Cancelled().
 */
#include "FPRINT/print_form.h"
#include "platform/form_font.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

TPrintForm::TPrintForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Printing"));
  setModal(false);
  UseFormFont(*this);
  setFixedSize(202, 116);

  auto* panel = new QFrame(this);
  panel->setGeometry(8, 8, 185, 49);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);

  Label = new QLabel(QStringLiteral("Printing..."), panel);
  Label->setGeometry(8, 8, 169, 13);
  Label->setAlignment(Qt::AlignCenter);

  ProgressBar = new QProgressBar(panel);
  ProgressBar->setGeometry(16, 28, 153, 13);
  ProgressBar->setRange(0, 100);
  ProgressBar->setTextVisible(false);

  bCancel = new QPushButton(QStringLiteral("Cancel"), this);
  bCancel->setGeometry(64, 72, 75, 25);
  // Otherwise Enter could press Cancel, as a dialog's buttons are auto-default.
  bCancel->setAutoDefault(false);
  connect(bCancel, &QPushButton::clicked, this, &TPrintForm::bCancelClick);

  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// A negative maximum becomes 0, and a range of 0 to 0 shows as a busy bar.
void TPrintForm::SetRange(std::int32_t maximum) { ProgressBar->setRange(0, std::max(0, maximum)); }

void TPrintForm::SetStatus(const std::string& text, std::int32_t position) {
  Label->setText(QString::fromStdString(text));
  // QProgressBar ignores values outside its range; clamped, 120 of 100 shows as full.
  ProgressBar->setValue(std::clamp(position, ProgressBar->minimum(), ProgressBar->maximum()));
  QApplication::processEvents();
}

QString TPrintForm::StatusText() const { return Label->text(); }

int TPrintForm::Position() const { return ProgressBar->value(); }

void TPrintForm::bCancelClick() { cancelled = true; }

// Esc presses Cancel; the dialog stays up until the job has stopped.
void TPrintForm::reject() { bCancelClick(); }

void TPrintForm::closeEvent(QCloseEvent* event) {
  cancelled = true;
  // Accepted here without QDialog's handler, which would call reject() and refuse to close while
  // the dialog stays visible.
  event->accept();
}
