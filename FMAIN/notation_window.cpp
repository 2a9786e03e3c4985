#include "FMAIN/notation_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/notation_table.h"
#include "platform/picture_painting.h"

namespace {
constexpr int kPixelsPerUnit = 24;
constexpr int kMargin = 4;

QString FormsText(const TNotationEntry& entry) {
  QStringList forms;
  for (const std::string_view form : entry.forms) forms << QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
  return forms.join(QStringLiteral("   "));
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QImage TNotationWindow::SamplePicture(const TNotationEntry& entry) {
  return TermPicture(entry.sample, kPixelsPerUnit, kMargin, entry.shown);
}

TNotationWindow::TNotationWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NotationWindow"));
  setWindowTitle(QStringLiteral("Notation"));
  setModal(false);

  auto* table = new QWidget;
  auto* grid = new QGridLayout(table);
  grid->setHorizontalSpacing(16);
  const QStringList headings = {QString(), QStringLiteral("Typed"), QStringLiteral("In, out"), QStringLiteral("Draws")};
  for (int c = 0; c < headings.size(); ++c) {
    auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(headings.at(c)), table);
    grid->addWidget(heading, 0, c);
  }
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  int row = 1;
  for (const TNotationEntry& entry : NotationTable()) {
    auto* picture = new QLabel(table);
    picture->setObjectName(QStringLiteral("NotationPicture"));
    picture->setPixmap(QPixmap::fromImage(SamplePicture(entry)));
    picture->setToolTip(Text(entry.sample));
    auto* forms = new QLabel(FormsText(entry), table);
    forms->setObjectName(QStringLiteral("NotationForms"));
    forms->setFont(mono);
    forms->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* drawing = new QLabel(Text(entry.drawing), table);
    drawing->setWordWrap(true);
    drawing->setMinimumWidth(260);
    grid->addWidget(picture, row, 0, Qt::AlignCenter);
    grid->addWidget(forms, row, 1);
    grid->addWidget(new QLabel(Text(entry.arities), table), row, 2);
    grid->addWidget(drawing, row, 3);
    ++row;
  }
  grid->setColumnStretch(3, 1);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(table);
  scroll->setWidgetResizable(true);
  auto* note = new QLabel(QStringLiteral("Counts are the digits after a glyph, 0-9, each 1 when left out; a \".\" "
                                         "separates columns. Any other character becomes an atom labelled \"?\"."),
                          this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* column = new QVBoxLayout(this);
  column->addWidget(note);
  column->addWidget(scroll, 1);
  column->addWidget(buttons);
  resize(760, 600);
}
