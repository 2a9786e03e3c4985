#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "drawing/term_colours.h"

class QEvent;
class QImage;
class QLabel;
struct TNotationEntry;

// Help > Notation: every glyph of the text notation drawn beside how it is
// typed, the wires it takes and what it draws; modeless, beside the editor.
// The samples are drawn in the screen's colours, again when they change.
class TNotationWindow : public QDialog {
 public:
  explicit TNotationWindow(QWidget* parent);

  // The pixels per layout unit a sample is drawn at: large enough for
  // its labels and notes to be read.
  static int SampleScale(const TNotationEntry& entry);
  // The sample of an entry as the window shows it, at its scale.
  static QImage SamplePicture(const TNotationEntry& entry, const TTermColours& colours = kBlackOnWhite);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void DrawSamples();

  std::vector<std::pair<QLabel*, const TNotationEntry*>> samples_;  // Qt's children
};
