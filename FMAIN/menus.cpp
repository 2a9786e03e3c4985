// The main menu with its captions, shortcuts and handlers.
#include <QAction>
#include <QMenuBar>

#include "FMAIN/single_form.h"

namespace {
// The menu owns the new action, so callers keep plain pointers to it. The name is read as Latin-1
// and identifies the entry apart from its caption.
QAction* AddEntry(QMenu* menu, const QString& caption, const char* name) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}
}  // namespace

// Entries are created first, in the order they appear, then get their enabled state and handlers.
// The member pointers are set here, so code that uses them, such as UpdateSpacingCheck, needs this
// to have run.
void TSingleForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  fileNew_ = AddEntry(file, QStringLiteral("&New"), "FileNew");
  // The helper appends to the end of the menu, so the place of this call is the place of the
  // entry. It also connects its own handler, which is why that entry is not in the list below.
  AddNewFromSelectionEntry(file);
  fileOpen_ = AddEntry(file, QStringLiteral("&Open..."), "FileOpen");
  BuildRecentFilesMenu(file);
  fileSave_ = AddEntry(file, QStringLiteral("&Save"), "FileSave");
  fileSaveAs_ = AddEntry(file, QStringLiteral("Save &As..."), "FileSaveAs");
  file->addSeparator();
  filePrint_ = AddEntry(file, QStringLiteral("&Print..."), "FilePrint");
  // P already picks Print in this menu, so the accelerator here is the r.
  filePrintSetup_ = AddEntry(file, QStringLiteral("P&rint Setup..."), "FilePrintSetup");
  fileExport_ = AddEntry(file, QStringLiteral("&Export..."), "FileExport");
  file->addSeparator();
  fileMultiple_ = AddEntry(file, QStringLiteral("&Multiple..."), "FileMultiple");
  file->addSeparator();
  fileExit_ = AddEntry(file, QStringLiteral("E&xit"), "FileExit");

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  editUndo_ = AddEntry(edit, QStringLiteral("&Undo"), "EditUndo");
  editUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  editRedo_ = AddEntry(edit, QStringLiteral("&Redo"), "EditRedo");
  edit->addSeparator();
  editCut_ = AddEntry(edit, QStringLiteral("Cu&t"), "EditCut");
  editCut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  editCopy_ = AddEntry(edit, QStringLiteral("&Copy"), "EditCopy");
  editCopy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  editCopyPaper_ = AddEntry(edit, QStringLiteral("Copy picture for &paper"), "EditCopyPaper");
  editCopyPaper_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  editPaste_ = AddEntry(edit, QStringLiteral("&Paste"), "EditPaste");
  editPaste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  editDelete_ = AddEntry(edit, QStringLiteral("&Delete..."), "EditDelete");
  edit->addSeparator();
  editFindSteps_ = AddEntry(edit, QStringLiteral("Find &Steps..."), "EditFindSteps");
  editLemmaFolders_ = AddEntry(edit, QStringLiteral("&Lemma Folders..."), "EditLemmaFolders");
  // Like the rule menu, only at the last step.
  connect(edit, &QMenu::aboutToShow, this, [this] { editFindSteps_->setEnabled(session_.AtLastStep()); });
  editSimplify_ = AddEntry(edit, QStringLiteral("Simpli&fy Selection"), "EditSimplify");
  // Worked out afresh at each opening, as both the step and the selection change between openings.
  // AppendMenuCommands emits the same signal, so a list gathered from the menus sees the current
  // state too.
  connect(edit, &QMenu::aboutToShow, this,
          [this] { editSimplify_->setEnabled(session_.AtLastStep() && session_.Selection() != nullptr); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  viewSpacing_ = AddEntry(view, QStringLiteral("&Spacing"), "ViewSpacing");
  // A checkable entry flips its own mark when triggered; UpdateSpacingCheck sets the mark from
  // what the view really shows.
  viewSpacing_->setCheckable(true);
  BuildChangesEntry(view);
  BuildZoomMenu(view);
  AddStepListEntry(view);
  AddToolBarEntry(view);
  AddRulesDockEntry(view);
  AddCommandPaletteEntry(view);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  helpNotation_ = AddEntry(help, QStringLiteral("&Notation..."), "HelpNotation");
  helpAbout_ = AddEntry(help, QStringLiteral("&About..."), "HelpAbout");

  AssignCommandKeys();

  // Tested once, here, so printing_ has to be set before the menus are built; otherwise both
  // entries stay grey.
  filePrint_->setEnabled(printing_ != nullptr);
  filePrintSetup_->setEnabled(printing_ != nullptr);
  // OpenDroppedFiles tests the same factory: without it, only the first of several dropped files
  // is loaded.
  fileMultiple_->setEnabled(static_cast<bool>(collectionFactory_));

  // An entry made with AddEntry does nothing when clicked until it has a line in this list.
  ConnectCommand(editLemmaFolders_, [this] { EditLemmaFoldersClick(); });
  ConnectCommand(fileNew_, [this] { NewDocument(); });
  ConnectCommand(fileOpen_, [this] { OpenDocument(); });
  ConnectCommand(fileSave_, [this] { SaveDocument(); });
  ConnectCommand(fileSaveAs_, [this] { SaveDocumentAs(); });
  ConnectCommand(filePrint_, [this] { FilePrintClick(); });
  ConnectCommand(filePrintSetup_, [this] { FilePrintSetupClick(); });
  ConnectCommand(fileExport_, [this] { FileExportClick(); });
  ConnectCommand(fileMultiple_, [this] { FileMultipleClick(); });
  ConnectCommand(fileExit_, [this] { FileExitClick(); });
  ConnectCommand(editUndo_, [this] { EditUndoClick(); });
  ConnectCommand(editRedo_, [this] { EditRedoClick(); });
  ConnectCommand(editCut_, [this] { EditCutClick(); });
  ConnectCommand(editCopy_, [this] { EditCopyClick(); });
  ConnectCommand(editCopyPaper_, [this] { CopyPaperPicture(); });
  ConnectCommand(editPaste_, [this] { EditPasteClick(); });
  ConnectCommand(editDelete_, [this] { EditDeleteClick(); });
  ConnectCommand(editFindSteps_, [this] { EditFindStepsClick(); });
  ConnectCommand(editSimplify_, [this] { EditSimplifyClick(); });
  ConnectCommand(viewSpacing_, [this] { ViewSpacingClick(); });
  ConnectCommand(helpNotation_, [this] { HelpNotationClick(); });
  ConnectCommand(helpAbout_, [this] { HelpAboutClick(); });
}

// Copies the state from the view to the mark, never the other way, so it can be called after any
// change of the view. Both the view and the menu entry must exist by then.
void TSingleForm::UpdateSpacingCheck() { viewSpacing_->setChecked(view_->SpacingView()); }
