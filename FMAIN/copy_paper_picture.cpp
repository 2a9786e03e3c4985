// Copy picture for paper: the shown step in the paper style, through the
// same code as vantik2-cli export.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "drawing/drawn_size.h"
#include "drawing/paper_canvas.h"
#include "drawing/paper_picture.h"
#include "FMAIN/drawing_view.h"
#include "platform/paper_drawing.h"
#include "platform/qt_canvas.h"
#include "print/proof_chain.h"
#include "session/proof_session.h"

namespace {
// The clipboard's PNG has three pixels for each one of the SVG, and says so.
constexpr double kPngSharpness = 3;
constexpr int kDotsPerMeter = 3780;
}  // namespace

// Like Copy picture.
void TDrawingView::CopyPaperPicture() {
  const TGrid* shown = ShownTerm();
  if (!shown || TooBigToLayOut(*shown)) return;
  TQtCanvas metrics;
  TPaperCanvas canvas(metrics);
  const TPaperPicture picture(canvas, *shown, session_.Selection());
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  const TPaperDrawing drawing{picture.Width(), picture.Height(), canvas.PaperStyle()->stroke,
                              [&](TCanvas& target) { picture.Draw(target, {0, 0}); }};
  QByteArray svg;
  if (!PaperSvgBytes(drawing, TProofChain::kUnitPoints, svg)) return;
  QImage image = PaperImage(drawing, TProofChain::kUnitPoints * kPngSharpness);
  if (image.isNull()) return;
  image.setDotsPerMeterX(static_cast<int>(kDotsPerMeter * kPngSharpness));
  image.setDotsPerMeterY(static_cast<int>(kDotsPerMeter * kPngSharpness));
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), svg);
  data->setImageData(image);
  QApplication::clipboard()->setMimeData(data);
}
