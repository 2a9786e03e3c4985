/*
 * Builds a table with one row per notation entry and renders each entry's sample as a picture. The
 * constructor makes the labels and records each picture label with its entry in samples_;
 * DrawSamples then fills those labels, and runs again when the palette changes. Each picture's
 * scale comes from SampleScale, which draws the sample through a probe at growing sizes and asks
 * for the smallest text it met.
 */
#include "FMAIN/notation_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "FMAIN/drawing_colours.h"
#include "FMAIN/smallest_text.h"
#include "drawing/term_layout.h"
#include "model/grid.h"
#include "model/notation_table.h"
#include "platform/picture_painting.h"
#include "platform/qt_canvas.h"

namespace {
// The scale each search in SampleScale starts from, and so the smallest a sample is drawn at.
constexpr int kPixelsPerUnit = 24;
constexpr int kMargin = 4;
// Text in a sample is drawn at least this many pixels high, where the
// drawing lets it grow so far (a note stops at its own small size).
constexpr std::int32_t kReadableTextPixels = 14;
// Bounds the search, so that a sample whose text hardly grows cannot end in a huge picture.
constexpr int kLargestSampleUnit = 240;

// The length is passed along because a string_view need not end in a null character.
QString FormsText(const TNotationEntry& entry) {
  QStringList forms;
  for (const std::string_view form : entry.forms) forms << QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
  return forms.join(QStringLiteral("   "));
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

// Labels and notes are drawn in proportion to their cells, so that a
// small cell's text is a speck at the scale the glyphs need: such a sample
// is drawn larger, step by step, until its smallest text can be read or is
// as large as the drawing ever writes it.
int TNotationWindow::SampleScale(const TNotationEntry& entry) {
  TGrid sample;
  sample.Parse(entry.sample);
  TQtCanvas measure;  // the pictures' own 96-dpi measures
  TSmallestTextProbe probe(measure);
  const TTermLayout layout(sample, probe);
  // Draws the whole sample at the given scale and reports its smallest text. The probe is cleared
  // first, or the sizes from an earlier, smaller drawing would still count.
  const auto smallestAt = [&](int scale) {
    probe.Forget();
    layout.Draw(probe, {0, 0, layout.Width(probe) * scale, layout.Height() * scale}, nullptr, false,
                TWireMapping::kExact);
    return probe.Smallest();
  };
  const std::optional<std::int32_t> largest = smallestAt(kLargestSampleUnit);
  // No text was met even at the largest scale, so there is nothing to make readable.
  if (!largest) return kPixelsPerUnit;
  // Text that stops growing below 14 pixels lowers the goal: if it reaches only 9 at the largest
  // scale, the search ends at the first scale that gives 9 instead of running on to 240.
  const std::int32_t wanted = std::min(*largest, kReadableTextPixels);
  int scale = kPixelsPerUnit;
  // Grows by an eighth, rounded down: 24, 27, 30, 33, 37 and so on, with the last step cut to 240.
  while (scale < kLargestSampleUnit && smallestAt(scale).value_or(0) < wanted)
    scale = std::min(kLargestSampleUnit, scale + std::max(1, scale / 8));
  return scale;
}

QImage TNotationWindow::SamplePicture(const TNotationEntry& entry, const TTermColours& colours) {
  return TermPicture(entry.sample, SampleScale(entry), kMargin, entry.shown, nullptr, colours);
}

void TNotationWindow::DrawSamples() {
  const TTermColours colours = ScreenTermColours(palette());
  for (const auto& [picture, entry] : samples_) picture->setPixmap(QPixmap::fromImage(SamplePicture(*entry, colours)));
}

void TNotationWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The colours are baked into the pixmaps, so a new palette reaches them only by drawing them
  // again.
  if (event->type() == QEvent::PaletteChange) DrawSamples();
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
  // Row 0 holds the headings.
  int row = 1;
  for (const TNotationEntry& entry : NotationTable()) {
    auto* picture = new QLabel(table);
    picture->setObjectName(QStringLiteral("NotationPicture"));
    // The entry's address is kept for later redraws, so the table that NotationTable returns must
    // outlive this window.
    samples_.emplace_back(picture, &entry);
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
  // Comes after the loop, since it draws only what samples_ already holds.
  DrawSamples();

  auto* scroll = new QScrollArea(this);
  // The scroll area takes ownership of the table, which was created without a parent.
  scroll->setWidget(table);
  scroll->setWidgetResizable(true);
  auto* note = new QLabel(QStringLiteral("Counts are the digits after a glyph, 0-9, each 1 when left out; a \".\" "
                                         "separates columns. Any other character becomes an atom labelled \"?\"."),
                          this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so it arrives as rejected. Closing only hides the
  // window, and HelpNotationClick can show it again.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* column = new QVBoxLayout(this);
  column->addWidget(note);
  column->addWidget(scroll, 1);
  column->addWidget(buttons);
  resize(760, 600);
}
