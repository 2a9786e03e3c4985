/*
 * Turns a proof's standing into what its list entry shows. The standing is first reduced to a list
 * of problem texts; an empty list clears the entry, and otherwise the entry gets a drawn cross and
 * a tooltip built from those texts.
 */
#include "FMULT/entry_mark.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "print/proof_standing.h"

namespace {

// Past this many reasons the tooltip says how many more there are.
constexpr int kReasonsShown = 8;

// The red cross of the editor's step list, on a transparent square.
QIcon CrossIcon() {
  constexpr int kSide = 32;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 30, 30), kSide * 0.16, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(kSide * 0.2, kSide * 0.2), QPointF(kSide * 0.8, kSide * 0.8));
  painter.drawLine(QPointF(kSide * 0.8, kSide * 0.2), QPointF(kSide * 0.2, kSide * 0.8));
  return QIcon(pixmap);
}

QString TooltipOf(const std::vector<std::string>& problems) {
  QStringList lines;
  for (std::size_t i = 0; i < problems.size() && i < kReasonsShown; ++i)
    lines << QString::fromStdString(problems[i]);
  // With 11 problems, eight are listed and a ninth line reads "and 3 more failing steps"; with
  // exactly eight that line is left out.
  if (problems.size() > kReasonsShown)
    lines << QStringLiteral("and %1 more failing steps").arg(problems.size() - kReasonsShown);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void MarkEntry(QListWidgetItem& entry, const TProofStanding& standing) {
  const std::vector<std::string> problems = StandingProblems(standing);
  if (problems.empty()) {
    // The entry may still carry a mark from an earlier reading, so icon and tooltip are both
    // reset.
    entry.setIcon(QIcon());
    entry.setToolTip(QString());
    return;
  }
  entry.setIcon(CrossIcon());
  entry.setToolTip(TooltipOf(problems));
}
