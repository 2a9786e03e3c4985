#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FMAIN/collection_window.h"
#include "platform/file_watch.h"
#include "model/proof.h"
#include "FMAIN/proof_reading.h"
#include "session/proof_session.h"
#include "search/proof_search.h"
#include "model/region.h"
#include "FMAIN/drawing_view.h"
#include "FMAIN/search_progress.h"

class QAction;
class QCheckBox;
class QDialog;
class QKeyEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QScrollBar;
class TDialogs;
class TPrintDialogs;
class TShell;
class TCommandPalette;
class TRulesDock;
class TStepListDock;
class TWindowPrinting;

// What the editor asks of the desktop: its dialogs, its shell, and the
// collection window (none until that window exists in this build).
struct TEditorServices {
  TDialogs& dialogs;
  TShell& shell;
  TCollectionWindowFactory collectionWindow;
  // The print dialogs; without them printing is not offered.
  TPrintDialogs* printDialogs = nullptr;
  // Tells of changes to the open file on disk; without it they are noticed
  // when the window is activated.
  TFileWatchFactory fileWatch = {};
  // Reads proof files away from the window; TProofSession::Read unless given.
  TProofReadJob readProof = {};
  // Tells of changes to the lemma folders; without it they are read again
  // only when the folders or the document's name change.
  TFileWatchFactory lemmaFolderWatch = {};
};

// Scroll codes of the step navigator.
enum TScrollCode {
  scLineUp = 0,
  scLineDown = 1,
  scPageUp = 2,
  scPageDown = 3,
  scThumbPosition = 4,
  scThumbTrack = 5,
  scTop = 6,
  scBottom = 7,
  scEndScroll = 8,
};

// The proof editor: one proof shown step by step, selected with the mouse,
// rewritten by rules and typed by hand. The document itself is a
// TProofSession, and its drawing a TDrawingView; the window holds the
// menus, the document commands, the step controls and the equation editor,
// turns their events into the session's commands and shows what they did.
// Its concerns live in one file each: construction and menus, document
// commands, the rule menu, navigation and the equation editor, undo and
// redo, the clipboard.
class TSingleForm : public QMainWindow, private TProofSessionObserver, private TDrawingViewOwner {
  Q_OBJECT

 public:
  // arguments: the command line without the program name.
  TSingleForm(TEditorServices services, const QStringList& arguments);
  ~TSingleForm() override;

  // Document commands.
  bool QueryCloseDocument();
  bool NewDocument();
  bool OpenDocument();
  bool LoadFile(const QString& name);
  bool SaveDocument();
  bool SaveDocumentAs();
  bool SaveFile(const QString& name);
  void UpdateCaption();
  void FileMultipleClick();
  void FileExitClick();
  void FilePrintClick();
  void FilePrintSetupClick();
  void FileExportClick();
  const QString& LastFileName() const { return lastFileName_; }
  // The collection window has taken the editor's turn on screen.
  bool CollectionWindowShown() const;

  // The shown step.
  void GoToStep(int index);
  void Scroll(int code, int position = 0);
  const TStep* CurrentStep() const;
  const TGrid* CurrentGrid() const;
  // The drawing of the shown step.
  TDrawingView& View() { return *view_; }

  // Read-only views of the document, for the other windows and for tests.
  const TProof& Proof() const { return session_.Proof(); }
  QString FileName() const;
  bool Modified() const { return session_.Modified(); }
  int CurrentIndex() const { return session_.CurrentIndex(); }
  const TSelection* CurrentSelection() const { return session_.Selection(); }

  // The limits of Edit > Find Steps.
  void SetFindStepsLimits(const TSearchLimits& limits);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a command of the user's; where memory runs out in it, the user is
  // told and the window goes on (command_guard.cpp).
  void RunCommand(const std::function<void()>& command) override;
  // The action's command, run through RunCommand.
  void ConnectCommand(QAction* action, std::function<void()> command);

  // Construction (single_form.cpp, menus.cpp).
  void BuildControls();
  void BuildMenus();
  void ReadCommandLine(const QStringList& arguments);
  void ConnectFocusTracking();

  // What the session tells (session_display.cpp).
  void StepsChanged(std::int32_t first) override;
  void CurrentStepChanged(std::int32_t index) override;
  void HistoryChanged() override;
  void ModifiedChanged(bool modified) override;
  // What the drawing tells (session_display.cpp, rule_menu.cpp).
  void DrawingPressed() override;
  void DrawingWheeled(int steps) override;
  void SelectionChanged() override;
  bool RuleMenuOpen() const override;
  void RuleMenuRequested(QPoint global) override;
  QString SelectionText() const;

  // Document commands (document_commands.cpp).
  enum class TLoadOutcome { kLoaded, kRefused, kNotRead };
  TLoadOutcome LoadNamedFile(const QString& name);
  TSessionLoad TakeReadProof(TProofRead read);
  void ShowLoadedProof(const QString& name, bool forTyping);
  void FileNameChanged();
  void RememberFolder(const QString& path);
  void ReportSaveFailure(const QString& name, const QString& reason);

  // Changes made to the document's file by other programs
  // (file_changes_elsewhere.cpp).
  void WatchDocumentFile(const TFileWatchFactory& factory);
  void OfferReloadOfChangedFile();
  bool ReloadDocument();
  // Before saving over the document's own file: true to write it, false
  // when the file was reloaded instead or the save was cancelled.
  bool MaySaveOverChanges(const QString& name, bool& reloaded);

  // Recent files and dropped files (recent_files.cpp, proof_file_drop.cpp).
  void BuildRecentFilesMenu(QMenu* file);
  void RememberRecentFile(const QString& path);
  void ForgetRecentFile(const QString& path);
  void UpdateRecentFilesMenu();
  void OpenRecentFile(const QString& path);
  void AcceptProofFileDrops();
  void OpenDroppedFiles(const QStringList& paths);

  // File > New Proof from Selection (new_from_selection.cpp).
  void AddNewFromSelectionEntry(QMenu* file);
  void FileNewFromSelectionClick();

  // The About box (about_command.cpp) and the notation (notation_command.cpp).
  void HelpAboutClick();
  void HelpNotationClick();

  // The rule menu (rule_menu.cpp).
  void BuildRuleMenu();
  void ShowRuleMenu(QPoint global);
  void RuleItemClick(TRuleNumber rule);
  // The lemma group of the rule menu and the lemma folders (lemma_menu.cpp).
  void AddLemmaGroup();
  void LemmaItemClick(TLemmaOffer offer);
  void UseLemmaFolders(const TFileWatchFactory& factory);
  void WatchLemmaFolders();
  void EditLemmaFoldersClick();
  // A library read: the Rules dock lists its lemmas, and the files left
  // out of it are named once in the status bar.
  void LemmasRead();

  // The keys of the commands (command_keys.cpp).
  void AssignCommandKeys();
  bool IsProofHistoryKey(const QKeyEvent& event) const;
  // A command's key that the term and the region box keep for their text.
  bool IsTextControlKey(const QKeyEvent& event) const;

  // Step controls and navigation (step_navigation.cpp, equation_editor.cpp).
  void FormKeyDown(int key);
  void EdChange();
  void KeyClick();
  void ViewSpacingClick();
  void UpdateSpacingCheck();
  void SelectEditorFirstLine();
  void ShowStepInEditor(const TStep& step, bool editable);
  // Typing into the editor while it takes none: says why.
  void EditorKeyRefused(const QKeyEvent& key);
  void BuildReadBackNote();
  // The note for typing that reads as `written`.
  void UpdateReadBackNote(const std::string& typed, const std::string& written);

  // The View menu's entries for the drawing: Show Changes and zoom
  // (view_menu.cpp).
  void BuildChangesEntry(QMenu* view);
  void BuildZoomMenu(QMenu* view);

  // The step list and its marks (step_list_command.cpp).
  void BuildStepList();
  void AddStepListEntry(QMenu* view);
  void TakeStepMarks();

  // The Rules dock and its View entry (rules_dock_command.cpp).
  void AddRulesDockEntry(QMenu* view);
  // The proof of an equation the dock lists, after the close query.
  void OpenEquationFile(const QString& path);

  // The command palette and its View entry (command_palette_command.cpp).
  void AddCommandPaletteEntry(QMenu* view);
  void ShowCommandPalette();

  // The tool bar and its View entry (tool_bar.cpp).
  void AddToolBarEntry(QMenu* view);
  void UpdateToolBar();

  // The status bar: the shown step, the zoom and the check of the proof
  // (status_bar.cpp).
  void BuildStatusBar();
  void UpdateStepStatus();
  void UpdateZoomStatus();
  void UpdateCheckStatus();
  void GoToFirstFailingStep();
  // Why the user's action did nothing, for a while.
  void TellWhyNot(const QString& reason);

  // The window's size, place and docks between runs (window_layout.cpp).
  void RestoreWindowLayout();
  void RememberWindowLayout();

  // Undo, redo and delete (undo_redo.cpp).
  void EditUndoClick();
  void EditRedoClick();
  void EditDeleteClick();
  void FocusAfterDeletion(const TStepEdit& edit);
  void UpdateUndoMenu();

  // Find Steps (find_steps_command.cpp).
  void EditFindStepsClick();

  // Simplify Selection (simplify_command.cpp).
  void EditSimplifyClick();

  // The clipboard (clipboard.cpp, copy_picture.cpp).
  void UpdateEditMenu();
  void EditCutClick();
  void EditCopyClick();
  void EditPasteClick();
  void CopyPaperPicture();

  TDialogs& dialogs_;
  TShell& shell_;
  TCollectionWindowFactory collectionFactory_;
  std::unique_ptr<TCollectionWindow> collection_;
  std::unique_ptr<TWindowPrinting> printing_;

  // Controls; Qt's parent-child tree owns them.
  QFrame* Panel = nullptr;
  QLabel* StepNum = nullptr;
  QCheckBox* Key = nullptr;
  QLineEdit* EdSel = nullptr;
  QPlainTextEdit* Ed = nullptr;
  QLabel* ReadBackNote = nullptr;  // how the typed term reads, when not as typed
  QMenu* PopMen = nullptr;
  QScrollBar* navigator_ = nullptr;

  QAction* fileNew_ = nullptr;
  QAction* fileNewFromSelection_ = nullptr;
  QAction* fileOpen_ = nullptr;
  QMenu* recentFiles_ = nullptr;
  QAction* fileSave_ = nullptr;
  QAction* fileSaveAs_ = nullptr;
  QAction* filePrint_ = nullptr;
  QAction* filePrintSetup_ = nullptr;
  QAction* fileExport_ = nullptr;
  QAction* fileMultiple_ = nullptr;
  QAction* fileExit_ = nullptr;
  QAction* editUndo_ = nullptr;
  QAction* editRedo_ = nullptr;
  QAction* editCut_ = nullptr;
  QAction* editCopy_ = nullptr;
  QAction* editCopyPaper_ = nullptr;
  QAction* editPaste_ = nullptr;
  QAction* editDelete_ = nullptr;
  QAction* editFindSteps_ = nullptr;
  QAction* editSimplify_ = nullptr;
  QAction* editLemmaFolders_ = nullptr;
  QAction* viewSpacing_ = nullptr;
  QAction* viewChanges_ = nullptr;
  QAction* viewZoomIn_ = nullptr;
  QAction* viewZoomOut_ = nullptr;
  QAction* viewFitWidth_ = nullptr;
  QAction* viewActualSize_ = nullptr;
  QAction* viewStepList_ = nullptr;
  QAction* helpNotation_ = nullptr;
  QAction* helpAbout_ = nullptr;
  QDialog* notationWindow_ = nullptr;  // made when first asked for; Qt's child of the window

  // The document, and where its dialogs start.
  TProofSession session_;
  TProofReading reading_;
  std::unique_ptr<TFileWatch> fileWatch_;
  // The folders lemmas are found in: a change there reads them again.
  TFileWatchFactory lemmaWatchFactory_;
  std::vector<std::unique_ptr<TFileWatch>> lemmaWatches_;
  std::uint64_t lemmaReadsShown_ = 0;
  bool askingAboutFile_ = false;  // a question about the file on disk is open
  QString lastFileName_;
  QString openFolder_;
  QString saveFolder_;

  TSearchLimits findStepsLimits_;
  TSearchRunner searches_;
  bool updatingEditor_ = false;
  bool termTooLongToEdit_ = false;  // the editor shows only the start of the term
  TStepListDock* stepList_ = nullptr;  // Qt's child of the window
  QToolBar* toolBar_ = nullptr;
  TRulesDock* rulesDock_ = nullptr;  // Qt's child of the window
  QAction* viewRules_ = nullptr;     // the dock's own
  TCommandPalette* commandPalette_ = nullptr;  // Qt's child of the window
  QAction* viewCommandPalette_ = nullptr;
  QAction* viewToolBar_ = nullptr;
  QLabel* stepStatus_ = nullptr;
  QLabel* zoomStatus_ = nullptr;
  QPushButton* checkStatus_ = nullptr;  // goes to the first failing step
  std::int32_t firstFailingStep_ = -1;  // none known
  // The drawing; its paint box is Qt's child of the window.
  std::unique_ptr<TDrawingView> view_;
};
