/*
 * Shows an export's options as form controls with a drawing of the first line below them. The
 * constructor fills the controls from the caller's choices; from then on the controls hold the
 * state, and Choices reads them back into a request. A changed control calls ShowPreview, which
 * hands Choices to the preview function; a check box calls Enable before that, to grey out what
 * does not apply.
 */
#include "platform/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewWidth = 560;
}  // namespace

// The controls are filled before their signals are connected, so no preview is asked for while
// members are still unset. The closing Enable and ShowPreview calls bring the dialog to its first
// state.
TExportDialog::TExportDialog(QWidget* owner, const TExportRequest& choices, TExportFormat format,
                             TDialogs::TExportPreview preview)
    : QDialog(owner), start_(choices), format_(format), preview_(std::move(preview)) {
  setWindowTitle(QStringLiteral("Export"));
  auto* form = new QFormLayout;
  keySteps_ = new QCheckBox(QStringLiteral("Key steps only"));
  keySteps_->setChecked(choices.options.selection);
  form->addRow(keySteps_);
  names_ = new QComboBox;
  names_->addItems({QStringLiteral("Short (A1)"), QStringLiteral("Full"), QStringLiteral("None")});
  // The index is the enum's value, here and in Choices, so the items must stay in the enumerators'
  // order; the same holds for shade_ and engine_.
  names_->setCurrentIndex(static_cast<int>(choices.options.names));
  form->addRow(QStringLiteral("Rule names:"), names_);
  numbers_ = new QCheckBox(QStringLiteral("Number the steps"));
  numbers_->setChecked(choices.options.numbers);
  form->addRow(numbers_);
  fragment_ = new QCheckBox(QStringLiteral("Fragment for \\input, fitting \\linewidth"));
  fragment_->setChecked(choices.fragment);
  form->addRow(fragment_);
  width_ = new QDoubleSpinBox;
  // Range and decimals come before the value, which is fitted to them: 0.4 becomes 1.0 and 12.34
  // becomes 12.3, and Choices returns that even when nobody touched the box.
  width_->setRange(1, 500);
  width_->setDecimals(1);
  width_->setSuffix(QStringLiteral(" cm"));
  width_->setValue(choices.options.widthCm);
  form->addRow(QStringLiteral("Width:"), width_);
  crop_ = new QCheckBox(QStringLiteral("Crop the PDF to the chain"));
  crop_->setChecked(choices.crop);
  form->addRow(crop_);
  shade_ = new QComboBox;
  shade_->addItems({QStringLiteral("Tint"), QStringLiteral("Hatch"), QStringLiteral("None")});
  shade_->setCurrentIndex(static_cast<int>(choices.shade));
  form->addRow(QStringLiteral("Rewritten region:"), shade_);
  engine_ = new QComboBox;
  engine_->addItems({QStringLiteral("pdflatex"), QStringLiteral("LuaLaTeX (every script)")});
  engine_->setCurrentIndex(static_cast<int>(choices.engine));
  form->addRow(QStringLiteral("TeX engine:"), engine_);

  previewLabel_ = new QLabel;
  previewLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* scroll = new QScrollArea;
  scroll->setWidget(previewLabel_);
  scroll->setWidgetResizable(true);
  scroll->setMinimumSize(kPreviewWidth, 120);
  scroll->setBackgroundRole(QPalette::Base);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("The first line:")));
  layout->addWidget(scroll);
  layout->addWidget(buttons);

  for (QCheckBox* box : {keySteps_, numbers_, fragment_, crop_})
    connect(box, &QCheckBox::toggled, this, [this] {
      Enable();
      ShowPreview();
    });
  for (QComboBox* box : {names_, shade_, engine_})
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ShowPreview(); });
  connect(width_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] { ShowPreview(); });
  Enable();
  ShowPreview();
}

// Only the options the format has.
void TExportDialog::Enable() {
  const bool tex = format_ == TExportFormat::kTex;
  fragment_->setEnabled(tex);
  engine_->setEnabled(tex);
  crop_->setEnabled(format_ == TExportFormat::kPdf);
  // Depends on a check box as well as the format, which is why a toggle has to call Enable again.
  width_->setEnabled(!(tex && fragment_->isChecked()));
}

TExportRequest TExportDialog::Choices() const {
  // Starting from the original request keeps whatever has no control here.
  TExportRequest choices = start_;
  choices.options.selection = keySteps_->isChecked();
  choices.options.names = static_cast<TRuleNames>(names_->currentIndex());
  choices.options.numbers = numbers_->isChecked();
  choices.options.widthCm = width_->value();
  // A disabled box may still be ticked, so the format is tested too: in a PDF export a ticked
  // fragment_ comes back as false.
  choices.fragment = format_ == TExportFormat::kTex && fragment_->isChecked();
  choices.crop = format_ == TExportFormat::kPdf && crop_->isChecked();
  choices.shade = static_cast<TShade>(shade_->currentIndex());
  choices.engine = format_ == TExportFormat::kTex ? static_cast<TTexEngine>(engine_->currentIndex()) : TTexEngine::kPdfLatex;
  return choices;
}

void TExportDialog::ShowPreview() {
  // Calling an empty std::function would throw, so a missing preview function counts as no image.
  const QImage image = preview_ ? preview_(Choices()) : QImage();
  if (image.isNull()) {
    previewLabel_->setText(QStringLiteral("Nothing to export"));
    return;
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  // Two image pixels make one logical pixel: an image 800 pixels wide takes 400 on the form.
  pixmap.setDevicePixelRatio(2);
  previewLabel_->setPixmap(pixmap);
}
