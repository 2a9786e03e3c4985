// The keys people expect for the document commands, Redo, Print, Delete and
// the notation help, where the design gives none: the platform's own first
// (the menu shows the first), then the usual ones wherever the platform
// binds none or others.
#include <QAction>
#include <QKeyEvent>

#include "FMAIN/single_form.h"

namespace {
QList<QKeySequence> KeysFor(std::initializer_list<QKeySequence::StandardKey> standards,
                            std::initializer_list<QKeySequence> usual) {
  QList<QKeySequence> keys;
  for (const QKeySequence::StandardKey standard : standards)
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
      if (!keys.contains(key)) keys << key;
  for (const QKeySequence& key : usual)
    if (!keys.contains(key)) keys << key;
  return keys;
}
}  // namespace

void TSingleForm::AssignCommandKeys() {
  fileNew_->setShortcuts(KeysFor({QKeySequence::New}, {QKeySequence(Qt::CTRL | Qt::Key_N)}));
  fileOpen_->setShortcuts(KeysFor({QKeySequence::Open}, {QKeySequence(Qt::CTRL | Qt::Key_O)}));
  fileSave_->setShortcuts(KeysFor({QKeySequence::Save}, {QKeySequence(Qt::CTRL | Qt::Key_S)}));
  fileSaveAs_->setShortcuts(KeysFor({QKeySequence::SaveAs}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
  editRedo_->setShortcuts(KeysFor({QKeySequence::Redo}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  filePrint_->setShortcuts(KeysFor({QKeySequence::Print}, {QKeySequence(Qt::CTRL | Qt::Key_P)}));
  // Del cuts the proof off at the shown step, asking first as the menu's
  // entry does; in the term and the region box it stays the text's key.
  editDelete_->setShortcuts(KeysFor({QKeySequence::Delete}, {QKeySequence(Qt::Key_Delete)}));
  helpNotation_->setShortcuts(KeysFor({QKeySequence::HelpContents}, {QKeySequence(Qt::Key_F1)}));
  // Closing the editor's window ends the program: Close and Quit are Exit.
  fileExit_->setShortcuts(KeysFor({QKeySequence::Quit, QKeySequence::Close},
                                  {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}));
}

// Undo and Redo are the proof's, also while a text control has the focus.
bool TSingleForm::IsProofHistoryKey(const QKeyEvent& event) const {
  if (event.matches(QKeySequence::Undo)) return true;
  const QKeySequence pressed(event.keyCombination());
  for (const QKeySequence& key : editRedo_->shortcuts())
    if (key == pressed) return true;
  return false;
}

bool TSingleForm::IsTextControlKey(const QKeyEvent& event) const {
  const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  return editDelete_->shortcuts().contains(pressed);
}
