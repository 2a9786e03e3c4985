// The editor window as a whole: its controls, its construction from the
// command line, and the window-level events.
#include "FMAIN/single_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <utility>

#include "FPRINT/window_printing.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "FMAIN/step_list_dock.h"
#include "FMAIN/thrifty_scroll_bar.h"
#include "session/step_marks.h"

namespace {
// Narrower than this, the contents scroll sideways.
constexpr int kMinimumContentWidth = 345;
}  // namespace

// The order matters: the later builders use the controls, as the read-back note does with Panel's
// layout and Ed's font. The new document comes before the command line, so a window started
// without a file has one to show.
TSingleForm::TSingleForm(TEditorServices services, const QStringList& arguments)
    : dialogs_(services.dialogs),
      shell_(services.shell),
      collectionFactory_(std::move(services.collectionWindow)),
      session_(this),
      reading_(std::move(services.readProof)) {
  // Without print dialogs printing_ stays null.
  if (services.printDialogs) printing_ = std::make_unique<TWindowPrinting>(this, dialogs_, *services.printDialogs);
  BuildControls();
  BuildStepList();
  BuildReadBackNote();
  BuildMenus();
  BuildStatusBar();
  RestoreWindowLayout();
  ConnectFocusTracking();
  AcceptProofFileDrops();

  UpdateSpacingCheck();
  UpdateEditMenu();
  UpdateUndoMenu();

  openFolder_ = saveFolder_ = Settings::InitialDir();
  WatchDocumentFile(services.fileWatch);
  UseLemmaFolders(services.lemmaFolderWatch);
  NewDocument();
  ReadCommandLine(arguments);
}

TSingleForm::~TSingleForm() {
  // The controls outlive this part of the window while Qt takes them down;
  // their events must not reach it any more.
  disconnect(qApp, nullptr, this, nullptr);
  // The list reads the marks; both go before the rest, so the worker tells no one.
  delete stepList_;
  session_.DropStepMarks();
  // The filter looks at view_ and the controls, and Qt deletes child widgets only after this
  // destructor's body. The filters therefore come off while view_ can still name its box.
  for (QObject* watched : {static_cast<QObject*>(Panel), static_cast<QObject*>(Ed), static_cast<QObject*>(EdSel),
                           static_cast<QObject*>(view_->Box())})
    watched->removeEventFilter(this);
  // The view was given session_ and this window as its owner, so it goes while both still exist.
  view_.reset();
}

// Lays out the drawing above Panel in a scroll area, with the step navigator to its right, then
// connects the signals. Nothing here fills in a step; CurrentStepChanged does that later.
void TSingleForm::BuildControls() {
  setObjectName(QStringLiteral("SingleForm"));
  resize(640, 440);

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  auto* contents = new QScrollArea(central);
  contents->setFrameShape(QFrame::NoFrame);
  contents->setFocusPolicy(Qt::NoFocus);
  // The contents follow the window's width down to their minimum; below that the horizontal bar
  // appears.
  contents->setWidgetResizable(true);
  contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  contents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* inner = new QWidget(contents);
  inner->setMinimumWidth(kMinimumContentWidth);
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  view_ = std::make_unique<TDrawingView>(session_, static_cast<TDrawingViewOwner&>(*this), inner);
  // The stretch gives spare height to the drawing, not to Panel.
  column->addWidget(view_->Box(), 1);

  auto* rule = new QFrame(inner);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  column->addWidget(rule);

  Panel = new QFrame(inner);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFocusPolicy(Qt::ClickFocus);
  column->addWidget(Panel);
  contents->setWidget(inner);
  row->addWidget(contents, 1);

  // The navigator stands beside the drawing's own pan bar; a line and a caption
  // keep the two apart, so the bar that moves between steps says so.
  auto* divider = new QFrame(central);
  divider->setFrameShape(QFrame::VLine);
  divider->setFrameShadow(QFrame::Sunken);
  row->addWidget(divider);
  auto* steps = new QWidget(central);
  steps->setObjectName(QStringLiteral("StepNavigatorColumn"));
  auto* stepsColumn = new QVBoxLayout(steps);
  stepsColumn->setContentsMargins(2, 2, 2, 0);
  stepsColumn->setSpacing(2);
  auto* stepsCaption = new QLabel(QStringLiteral("Steps"), steps);
  stepsCaption->setObjectName(QStringLiteral("StepNavigatorCaption"));
  stepsColumn->addWidget(stepsCaption, 0, Qt::AlignHCenter);
  navigator_ = new QScrollBar(Qt::Vertical, steps);
  navigator_->setObjectName(QStringLiteral("StepNavigator"));
  navigator_->setFocusPolicy(Qt::NoFocus);
  // One unit of the bar is one step of the proof, since its range is set to 0 up to the step count
  // less one.
  navigator_->setPageStep(1);
  navigator_->setSingleStep(1);
  const QString stepsTip =
      QStringLiteral("Steps of the proof: moves to the previous or next step (Up, Down, Page Up, Page Down)");
  navigator_->setToolTip(stepsTip);
  stepsCaption->setToolTip(stepsTip);
  stepsColumn->addWidget(navigator_, 1, Qt::AlignHCenter);
  row->addWidget(steps);
  setCentralWidget(central);

  auto* grid = new QGridLayout(Panel);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);

  StepNum = new QLabel(Panel);
  StepNum->setObjectName(QStringLiteral("StepNum"));
  // Room for three digits and the dot, so the row does not shift as the number grows from 9 to 10
  // or from 99 to 100.
  StepNum->setMinimumWidth(StepNum->fontMetrics().horizontalAdvance(QStringLiteral("000.")));
  Key = new QCheckBox(QStringLiteral("Show"), Panel);
  Key->setObjectName(QStringLiteral("Key"));
  Key->setToolTip(QStringLiteral(
      "Key step: printing with the print dialog's \"Selection\" prints only the steps with Show checked.\n"
      "A rule's new step is checked; most rules also check the step they rewrote."));
  EdSel = new QLineEdit(Panel);
  EdSel->setObjectName(QStringLiteral("EdSel"));
  EdSel->setReadOnly(true);
  EdSel->setToolTip(QStringLiteral(
      "The selected region: (first cell,end cell) of its first column, then its left and right column edges.\n"
      "vantik2-cli takes this text as a REGION."));
  // The sample has the form SelectionText writes; longer text scrolls within the field.
  EdSel->setFixedWidth(EdSel->fontMetrics().horizontalAdvance(QStringLiteral("(00,00),00,00")) + 16);

  Ed = new QPlainTextEdit(Panel);
  Ed->setObjectName(QStringLiteral("Ed"));
  // Installed before the height is worked out below, which asks this bar for its size.
  Ed->setHorizontalScrollBar(new TThriftyScrollBar(Qt::Horizontal, Ed));
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(13);
  Ed->setFont(mono);
  Ed->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Always shown, because the fixed height counts it in; a bar that came and went would change the
  // room for the two lines.
  Ed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Ed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Ed->setTabChangesFocus(true);
  Ed->setToolTip(QStringLiteral("Line 1: the term; line 2: the comment"));
  const int lines = 2 * QFontMetrics(mono).lineSpacing();
  // Two lines of text, the bar, and the frame and margin above and below. For instance, line
  // spacing 15, bar 16, frame 1 and margin 4 give 30 + 16 + 2 * 5 = 56 pixels.
  Ed->setFixedHeight(lines + Ed->horizontalScrollBar()->sizeHint().height() +
                     2 * (Ed->frameWidth() + static_cast<int>(Ed->document()->documentMargin())));

  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(StepNum);
  top->addWidget(Key);
  top->addStretch(1);
  grid->addLayout(top, 0, 0);
  grid->addWidget(EdSel, 1, 0);
  // Spans rows 0 and 1. Row 2 of the same column is where BuildReadBackNote puts its label, and it
  // casts Panel's layout to a grid, so this has to remain a QGridLayout.
  grid->addWidget(Ed, 0, 1, 2, 1);
  grid->setColumnStretch(1, 1);
  setTabOrder(Ed, EdSel);
  setTabOrder(EdSel, Key);

  PopMen = new QMenu(this);
  PopMen->setObjectName(QStringLiteral("PopMen"));

  connect(navigator_, &QScrollBar::actionTriggered, this, [this](int action) {
    // Qt has already moved the slider position for this action but not yet the value. It is read
    // before the command runs, because showing another step sets the navigator anew.
    const int position = navigator_->sliderPosition();
    RunCommand([&] {
      switch (action) {
        case QAbstractSlider::SliderSingleStepSub: Scroll(scLineUp); break;
        case QAbstractSlider::SliderSingleStepAdd: Scroll(scLineDown); break;
        case QAbstractSlider::SliderPageStepSub: Scroll(scPageUp); break;
        case QAbstractSlider::SliderPageStepAdd: Scroll(scPageDown); break;
        // Only a drag carries a position; the other actions are relative or go to an end.
        case QAbstractSlider::SliderMove: Scroll(scThumbTrack, position); break;
        case QAbstractSlider::SliderToMinimum: Scroll(scTop); break;
        case QAbstractSlider::SliderToMaximum: Scroll(scBottom); break;
        default: Scroll(scEndScroll); break;
      }
    });
    // The navigator shows the step that is shown, whatever it would do itself.
    navigator_->setSliderPosition(session_.CurrentIndex());
  });
  connect(navigator_, &QScrollBar::sliderReleased, this,
          [this] { RunCommand([this] { Scroll(scThumbPosition, navigator_->sliderPosition()); }); });
  connect(Ed, &QPlainTextEdit::textChanged, this, [this] { EdChange(); });
  // Unlike toggled, clicked is not emitted by setChecked, so showing another step does not count
  // as the user changing the mark.
  connect(Key, &QCheckBox::clicked, this, [this] { KeyClick(); });

  Panel->installEventFilter(this);
  Ed->installEventFilter(this);
  EdSel->installEventFilter(this);
}

// Covers focus arriving in the two text fields; a press on the drawing updates the Edit menu
// through DrawingPressed. The connection hangs on the application object, so the destructor cuts
// it explicitly.
void TSingleForm::ConnectFocusTracking() {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == Ed || now == EdSel) UpdateEditMenu();
  });
}

void TSingleForm::ReadCommandLine(const QStringList& arguments) {
  // With no argument, or more than one, the new document simply stays.
  if (arguments.size() != 1) return;
  const QString& argument = arguments.constFirst();
  if (argument == QStringLiteral("/m") || argument == QStringLiteral("-m"))
    FileMultipleClick();
  else
    LoadFile(argument);
}

void TSingleForm::closeEvent(QCloseEvent* event) {
  // A file being read is waited for, or its reading cancelled, first.
  if (!reading_.Waiting() && QueryCloseDocument()) {
    // Reached only once the close is certain, so a refused close stores no layout.
    RememberWindowLayout();
    event->accept();
  } else
    event->ignore();
}

// Returning true stops an event before the watched control sees it. Paint events and keys refused
// by a read-only editor are only noted here and go on their way.
bool TSingleForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel) {
    bool taken = false;
    // The drawing gets each event first, and a key press it leaves goes to FormKeyDown. An untaken
    // key press then returns false and still reaches Panel.
    RunCommand([&] {
      taken = view_->DrawingKeyEvent(*event);
      if (!taken && event->type() == QEvent::KeyPress) FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    if (taken || event->type() == QEvent::KeyPress) return taken;
  }
  if (watched == view_->Box() && event->type() == QEvent::Paint) UpdateZoomStatus();
  if (watched == Ed && event->type() == QEvent::KeyPress && Ed->isReadOnly())
    EditorKeyRefused(*static_cast<QKeyEvent*>(event));
  // Qt sends this event before it tries a shortcut. Accepting it delivers the key to the control
  // as ordinary typing; ignoring it leaves the key to the shortcuts.
  if ((watched == Ed || watched == EdSel) && event->type() == QEvent::ShortcutOverride) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Returning true keeps the text control from claiming the key for itself, so the window's
    // shortcut can have it.
    if (IsProofHistoryKey(key)) {
      event->ignore();
      return true;
    }
    // Also where the control is read-only, whose own override lets it go.
    if (IsTextControlKey(key)) {
      event->accept();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

const TStep* TSingleForm::CurrentStep() const { return std::as_const(session_).CurrentStep(); }

// Null when there is no current step. The pointer is borrowed from the step, so it must not be
// kept beyond the step's life.
const TGrid* TSingleForm::CurrentGrid() const {
  const TStep* step = CurrentStep();
  return step ? step->grid.get() : nullptr;
}
