// The drawing view as a whole: the paint box and its canvas, what it tells
// its window, and the shown term's layout.
#include "FMAIN/drawing_view.h"

#include <QRegion>
#include <QScrollBar>

#include "drawing/drawn_size.h"
#include "FMAIN/paint_box.h"
#include "platform/qt_canvas.h"
#include "platform/settings.h"
#include "session/proof_session.h"

TDrawingView::TDrawingView(TProofSession& session, TDrawingViewOwner& owner, QWidget* parent)
    : session_(session), owner_(owner) {
  PaintBox = new TPaintBox(parent);
  PaintBox->setObjectName(QStringLiteral("PaintBox"));
  PaintBox->setMinimumHeight(40);
  showChanges_ = Settings::ShowChanges();

  paintCanvas_ = std::make_unique<TQtCanvas>(PaintBox);
  PaintBox->onPaint = [this](QPainter& painter, const QRect& exposed) { PaintBoxPaint(painter, exposed); };
  PaintBox->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    owner_.RunCommand([&] { PaintBoxMouseDown(b, m, x, y); });
  };
  PaintBox->onMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) {
    owner_.RunCommand([&] { PaintBoxMouseMove(m, x, y); });
  };
  PaintBox->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y, QPoint global) {
    owner_.RunCommand([&] { PaintBoxMouseUp(b, m, x, y, global); });
  };
  PaintBox->onWheel = [this](int steps) { owner_.RunCommand([&] { owner_.DrawingWheeled(steps); }); };
  BuildPanBars();
}

TDrawingView::~TDrawingView() {
  // The paint box outlives the view while Qt takes the window down; its
  // events must not reach the view any more.
  PaintBox->onPaint = nullptr;
  PaintBox->onMouseDown = nullptr;
  PaintBox->onMouseMove = nullptr;
  PaintBox->onMouseUp = nullptr;
  PaintBox->onWheel = nullptr;
  PaintBox->onZoomWheel = nullptr;
  for (QScrollBar* bar : {panX_, panY_}) QObject::disconnect(bar, nullptr, PaintBox, nullptr);
}

QWidget* TDrawingView::Box() const { return PaintBox; }

const TGrid* TDrawingView::ShownTerm() const {
  const TStep* step = std::as_const(session_).CurrentStep();
  return step ? step->grid.get() : nullptr;
}

TCanvas& TDrawingView::PaintCanvas() { return *paintCanvas_; }

void TDrawingView::ShowStep() {
  ShownLayout();  // laid out before anything asks where it is drawn
  UpdateChangedCells();
  InvalidateDrawingErased();
}

void TDrawingView::ShowTypedTerm() {
  ShownLayout();  // the drawing follows the typed term at once
  InvalidateDrawing();
  UpdateChangedCells();
  // Around the fitted drawing the box stays background, but where the old
  // drawing lay.
  const std::optional<TRect> rect = DrawingRect();
  if (!rect || !PaintsThroughKeptPicture()) return InvalidateDrawingErased();
  PaintBox->update(QRegion(paintedDrawing_).united(QRect(rect->left, rect->top, rect->Width(), rect->Height())));
}

// A term too big to draw by its count of columns or cells is not laid out
// at all, and its old layout goes.
const TTermLayout* TDrawingView::ShownLayout() {
  const TGrid* term = ShownTerm();
  if (!term || TooBigToLayOut(*term)) {
    shownLayout_.reset();
    return nullptr;
  }
  return &KeptLayout(shownLayout_, *term, PaintCanvas());
}

void TDrawingView::SetSpacingView(bool shown) {
  spacingView_ = shown;
  InvalidateDrawing();
}
