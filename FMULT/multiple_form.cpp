/*
 * Builds the collection window around one TFileList and wires up its commands. Menu actions call
 * the window's own methods, print commands go on to a TWindowPrinting made here, and the window
 * trades places on screen with the editor. UpdateMenus derives four actions' enabled state from
 * the list; it runs on selection changes and is also called after edits of the list.
 */
#include "FMULT/multiple_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include "fabout/about_form.h"
#include "FPRINT/window_printing.h"
#include "FMULT/file_list.h"
#include "FMULT/my_drag_object.h"
#include "platform/settings.h"
#include "platform/form_font.h"
#include "platform/window_turns.h"

// The editor pointer and the references in services are kept but not owned, so what they name must
// outlive this window.
TMultipleForm::TMultipleForm(QWidget* editor, TCollectionServices services,
                             std::function<bool(const QString&)> loadInEditor)
    : editor_(editor), dialogs_(services.dialogs), shell_(services.shell), loadInEditor_(std::move(loadInEditor)) {
  setWindowTitle(QStringLiteral("Closed Proofs"));
  UseFormFont(*this);
  resize(323, 242);

  fileList_ = new TFileList(this);
  setCentralWidget(fileList_);
  // The filter sees key presses before the list does, which is how Delete, Insert and "-" become
  // commands.
  fileList_->installEventFilter(this);
  connect(fileList_, &QListWidget::itemSelectionChanged, this, &TMultipleForm::UpdateMenus);
  fileList_->onDragDrop = [this](const TMyDragObject& source, QPoint at) { FileListDragDrop(source, at); };

  printing_ = std::make_unique<TWindowPrinting>(this, dialogs_, services.printDialogs);
  // Must come before UpdateMenus, which uses the four actions that are null until now. The
  // selection signal is already connected, but the list is still empty and has nothing to select.
  BuildMenus();
  openFolder_ = Settings::InitialDir();
  UpdateMenus();
}

// Defined here because the header only declares TWindowPrinting, and unique_ptr needs the full
// type to delete it.
TMultipleForm::~TMultipleForm() = default;

void TMultipleForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."), this, &TMultipleForm::FileOpenClick);
  fileClose_ = file->addAction(QStringLiteral("&Close"), this, &TMultipleForm::FileCloseClick);
  fileInsertBreak_ = file->addAction(QStringLiteral("&Insert break"), this, &TMultipleForm::FileInsertBreakClick);
  file->addSeparator();
  filePrint_ = file->addAction(QStringLiteral("&Print..."), this, &TMultipleForm::FilePrintClick);
  file->addAction(QStringLiteral("P&rint Setup..."), this, &TMultipleForm::FilePrintSetupClick);
  fileListAxioms_ = file->addAction(QStringLiteral("List axioms"), this, &TMultipleForm::FileListAxiomsClick);
  file->addSeparator();
  file->addAction(QStringLiteral("&Single..."), this, &TMultipleForm::FileSingleClick);
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), this, &TMultipleForm::FileExitClick);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About..."), this, &TMultipleForm::HelpAboutClick);
}

void TMultipleForm::UpdateMenus() {
  const bool selected = fileList_->selectionModel()->hasSelection();
  const bool listed = fileList_->count() > 0;
  fileClose_->setEnabled(selected);
  fileInsertBreak_->setEnabled(selected);
  filePrint_->setEnabled(listed);
  fileListAxioms_->setEnabled(listed);
}

QStringList TMultipleForm::Entries() const {
  QStringList entries;
  for (int i = 0; i < fileList_->count(); ++i) entries << fileList_->item(i)->text();
  return entries;
}

// The first argument leaves the screen and the second takes its place; FileSingleClick passes them
// the other way round.
void TMultipleForm::TakePlaceOf(QWidget* other) { TakeTurnOnScreen(*other, *this); }

void TMultipleForm::FileSingleClick() {
  for (int i = 0; i < fileList_->count(); ++i) {
    if (!fileList_->item(i)->isSelected()) continue;
    // Only the first selected entry in list order is loaded. The result is not checked, and the
    // switch to the editor follows either way, even with nothing selected.
    loadInEditor_(fileList_->item(i)->text());
    break;
  }
  TakeTurnOnScreen(*this, *editor_);
}

// Goes through close() so that the menu command and the window's close button end in the same
// closeEvent.
void TMultipleForm::FileExitClick() { close(); }

// Closing this window ends the program; the editor's document went
// through its close query when this window was shown.
void TMultipleForm::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

// The editor may have changed a listed proof while this window was hidden.
void TMultipleForm::showEvent(QShowEvent* event) {
  // A show event may also come when a minimized window is restored, so the files can be read again
  // without a turn of the editor.
  RefreshMarks();
  QMainWindow::showEvent(event);
}

void TMultipleForm::HelpAboutClick() {
  TAboutForm about(dialogs_, shell_, this);
  about.exec();
}
void TMultipleForm::FilePrintClick() { printing_->PrintCollection(Entries()); }

void TMultipleForm::FilePrintSetupClick() { printing_->PrintSetup(); }
