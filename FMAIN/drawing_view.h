#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "drawing/canvas.h"
#include "drawing/cell_shading.h"
#include "drawing/term_layout.h"
#include "drawing/view_zoom.h"
#include "FMAIN/unselected_picture.h"
#include "model/region.h"
#include "session/selection_keys.h"

class QEvent;
class QImage;
class QPainter;
class QScrollBar;
class QWidget;
class TPaintBox;
class TProofSession;
class TQtCanvas;

// What the drawing asks of the window it sits in.
class TDrawingViewOwner {
 public:
  virtual ~TDrawingViewOwner() = default;

  // Runs a command of the user's made on the drawing; where memory runs
  // out in it, the user is told and the window goes on.
  virtual void RunCommand(const std::function<void()>& command) = 0;
  // A press on the drawing: the window gives the drawing its focus.
  virtual void DrawingPressed() = 0;
  // The wheel over the drawing moves `steps` steps back (positive) or on.
  virtual void DrawingWheeled(int steps) = 0;
  // The session's selection changed, or its text is to be shown again.
  virtual void SelectionChanged() = 0;
  // The rule menu for the selection, opened at a point of the screen.
  virtual bool RuleMenuOpen() const = 0;
  virtual void RuleMenuRequested(QPoint global) = 0;
};

// The drawing of the shown step: the paint box with its canvas and the
// shown term's layout, zoom and pan, hit-testing, the selection made with
// the mouse and the keys, the highlight and the changed cells shaded. It
// reads the session's shown step and selection and changes the selection
// through the session's commands; the window hears through its owner.
class TDrawingView {
 public:
  // The paint box is made as a child of `parent`; Qt's tree owns it.
  TDrawingView(TProofSession& session, TDrawingViewOwner& owner, QWidget* parent);
  ~TDrawingView();
  TDrawingView(const TDrawingView&) = delete;
  TDrawingView& operator=(const TDrawingView&) = delete;

  QWidget* Box() const;

  // A step is shown, or its term typed: laid out at once, the changed
  // cells worked out, and all drawn again (drawing_view.cpp).
  void ShowStep();
  void ShowTypedTerm();

  // Where the shown term is drawn; none without a layout of it or for a
  // term too big to draw.
  std::optional<TRect> DrawingRect();
  // The shown term laid out on the paint canvas, made again whenever the
  // term or the canvas is another; null without a term and for a term too
  // big to lay out.
  const TTermLayout* ShownLayout();
  // The layout the drawing holds now, without making one.
  const std::optional<TTermLayout>& KeptShownLayout() const { return shownLayout_; }
  TCanvas& PaintCanvas();
  // The pixels per layout unit of the shown drawing; 0 without one.
  int PixelsPerUnit();
  // The same, with the fraction of a pixel a fitted wide term is drawn at.
  double DrawnPixelsPerUnit();

  // View > Spacing: the term drawn with its spacing shown.
  bool SpacingView() const { return spacingView_; }
  void SetSpacingView(bool shown);

  // View > Show Changes, remembered between runs (change_shading.cpp).
  bool ShowsChanges() const { return showChanges_; }
  void ViewChangesClick(bool show);

  // Zoom (zoom.cpp): in and out about the drawing's middle.
  void ViewZoomInClick();
  void ViewZoomOutClick();
  void ViewFitWidthClick();
  void ViewActualSizeClick();
  // The view the editor starts with, for a proof newly opened: a zoom
  // chosen for the last one would not suit it.
  void ShowFirstView();

  // The drawing's keys while it has the focus; true when taken
  // (keyboard_selection.cpp).
  bool DrawingKeyEvent(QEvent& event);

  // The shown step's picture on the clipboard (copy_picture.cpp), and the
  // same in the paper style (copy_paper_picture.cpp).
  void CopyPicture();
  void CopyPaperPicture();

 private:
  const TGrid* ShownTerm() const;

  // Painting (drawing_paint.cpp).
  void PaintBoxPaint(QPainter& painter, const QRect& exposed);
  QImage BlankPicture(int width, int height, qreal pixelRatio, TColor background) const;
  void InvalidateDrawing();
  void InvalidateDrawingErased();
  bool PaintsThroughKeptPicture() const;
  // The columns first to end - 1 drawn on a white picture `width` pixels
  // wide from pixel `left` of the drawing.
  using TColumnsDrawing =
      std::function<QImage(int left, int width, std::int32_t first, std::int32_t end, const TCellShading&)>;
  QImage PictureSharingColumns(const TUnselectedPicture::Key& key, const TDrawnTerm& now, const TColumnsDrawing& drawn);
  void InvalidateHighlight();

  // The mouse (selection_mouse.cpp).
  void PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBoxMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, QPoint global);
  void SetSelection(const TSelectionPoints& points, bool record);
  void ClearSelection();
  void ShowSelection(bool redraw);
  std::optional<TCellPoint> HitTest(const TRect& rect, int x, int y);

  // The keys (keyboard_selection.cpp).
  void MoveSelectionByKey(TSelectionMove move);
  void ShowRuleMenuAtSelection();

  // Zoom and pan (zoom.cpp).
  void BuildPanBars();
  std::optional<TRect> ZoomedDrawingRect(int termWidth, int termHeight);
  void PaintZoomed(QPainter& painter, const TRect& rect, const QRect& exposed);
  void ZoomAround(bool larger, QPoint at);
  void ScrollSelectionIntoView();

  // The changed cells of the shown step (change_shading.cpp).
  void UpdateChangedCells();
  TCellShading Shading() const;

  TProofSession& session_;
  TDrawingViewOwner& owner_;

  TPaintBox* PaintBox = nullptr;  // Qt's child of the parent
  std::unique_ptr<TQtCanvas> paintCanvas_;
  // The drawing's layout of the shown term (ShownLayout).
  std::optional<TTermLayout> shownLayout_;
  QScrollBar* panX_ = nullptr;  // move a zoomed drawing larger than the view
  QScrollBar* panY_ = nullptr;
  TViewZoom zoom_;

  // A drag of the mouse that makes the selection.
  bool dragging_ = false;
  int pressX_ = 0;

  bool spacingView_ = false;
  bool showChanges_ = false;
  std::optional<TSelection> changedCells_;  // of the shown step, while shown
  TUnselectedPicture unselectedPicture_;
  // Where the last paint drew a highlight over the kept picture (null for
  // none); the whole drawing when it was not painted through that picture.
  QRect paintedHighlight_;
  // What the last paint drew other than the plain background: the fitted
  // drawing's rectangle, or the whole box.
  QRect paintedDrawing_;
};
