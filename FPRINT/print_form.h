#pragma once

#include <QDialog>

#include "print/print_job.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Printing": the modeless progress dialog of a print job. Cancel and
// closing only ask the job to stop; the job polls `cancelled`.
class TPrintForm : public QDialog, public TPrintProgress {
  Q_OBJECT

 public:
  explicit TPrintForm(QWidget* owner);

  void SetRange(std::int32_t maximum) override;
  // Shows the text and position, then lets pending clicks through.
  void SetStatus(const std::string& text, std::int32_t position) override;
  bool Cancelled() const override { return cancelled; }

  QString StatusText() const;
  int Position() const;
  QPushButton* CancelButton() const { return bCancel; }

  bool cancelled = false;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void bCancelClick();

  QLabel* Label;
  QProgressBar* ProgressBar;
  QPushButton* bCancel;
};
