#pragma once

#include <QDialog>

#include "platform/dialogs.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

// File > Export...'s options: key steps only, the names over the "=",
// numbers, the width (a fragment fits its \linewidth instead), fragment,
// crop, shading and the TeX engine, each offered for the formats it
// serves, with the first line of the chain drawn as the choices stand.
class TExportDialog final : public QDialog {
 public:
  TExportDialog(QWidget* owner, const TExportRequest& choices, TExportFormat format, TDialogs::TExportPreview preview);
  // The choices as the dialog shows them.
  TExportRequest Choices() const;

 private:
  void ShowPreview();
  void Enable();

  TExportRequest start_;
  TExportFormat format_;
  TDialogs::TExportPreview preview_;
  QCheckBox* keySteps_;
  QComboBox* names_;
  QCheckBox* numbers_;
  QDoubleSpinBox* width_;
  QCheckBox* fragment_;
  QCheckBox* crop_;
  QComboBox* shade_;
  QComboBox* engine_;
  QLabel* previewLabel_;
};
