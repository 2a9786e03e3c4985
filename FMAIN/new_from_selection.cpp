// File > New Proof from Selection: the selected cells become the first term
// of a new unnamed proof, where the user proves what they equal.
#include <QAction>
#include <QMenu>

#include "FMAIN/folder_of.h"
#include "FMAIN/single_form.h"

void TSingleForm::AddNewFromSelectionEntry(QMenu* file) {
  fileNewFromSelection_ = file->addAction(QStringLiteral("New Proof &from Selection"));
  fileNewFromSelection_->setObjectName(QStringLiteral("FileNewFromSelection"));
  connect(file, &QMenu::aboutToShow, this,
          [this] { fileNewFromSelection_->setEnabled(session_.Selection() != nullptr); });
  ConnectCommand(fileNewFromSelection_, [this] { FileNewFromSelectionClick(); });
}

void TSingleForm::FileNewFromSelectionClick() {
  // Taken before the close query, which may leave an empty proof behind.
  const std::optional<TGrid> block = session_.SelectedBlock();
  if (!block) {
    TellWhyNot(QStringLiteral("Select the cells that the new proof starts from"));
    return;
  }
  if (!QueryCloseDocument()) return;
  session_.New(*block);
  // Saved, the new proof belongs beside the proof it came from, under the
  // name the close query saw (or gave it).
  if (!lastFileName_.isEmpty()) saveFolder_ = FolderOf(lastFileName_);
  ShowLoadedProof(QString(), false);
}
