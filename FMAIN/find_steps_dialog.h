#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include "drawing/term_colours.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the term that Find Steps should reach, drawing it as it is
// typed so that the user sees which term the text stands for.
class TFindStepsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindStepsDialog(QWidget* parent = nullptr);

  QString Goal() const;
  void SetGoal(const QString& text);
  // Whether the search grows the terms nearest the goal first.
  bool BestFirst() const;
  void SetBestFirst(bool nearestFirst);

  // The term of the text, drawn in the colours given; a null image for an
  // empty text. The dialog draws it in the screen's.
  static QImage GoalPicture(const QString& text, const TTermColours& colours = kBlackOnWhite);

 private:
  void GoalChanged();

  QLineEdit* goal_ = nullptr;
  QLabel* picture_ = nullptr;
  QCheckBox* bestFirst_ = nullptr;
  QPushButton* ok_ = nullptr;
};
