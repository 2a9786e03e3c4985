// File > New Proof from Selection: the selected cells become the first term
// of a new unnamed proof, where the user proves what they equal.
#include <QAction>
#include <QMenu>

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
  ShowLoadedProof(QString(), false);
}
