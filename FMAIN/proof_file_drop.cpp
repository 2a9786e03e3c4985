#include "FMAIN/proof_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "platform/file_names.h"
#include "FMAIN/single_form.h"

TProofFileDrop::TProofFileDrop(std::function<void(const QStringList&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

QStringList TProofFileDrop::ProofFilesOf(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    // The name's own bytes, so that one that is not UTF-8 keeps them.
    const QString path =
        FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    if (path.endsWith(QStringLiteral(".eq"), Qt::CaseInsensitive)) paths << path;
  }
  return paths;
}

bool TProofFileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (ProofFilesOf(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList paths = ProofFilesOf(drop->mimeData());
      if (paths.isEmpty()) break;
      drop->acceptProposedAction();
      // The close query may ask; the drag source must not wait for it.
      QMetaObject::invokeMethod(this, [this, paths] { open_(paths); }, Qt::QueuedConnection);
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// The window and the text controls, which would take a file's name as text.
void TSingleForm::AcceptProofFileDrops() {
  setAcceptDrops(true);
  auto* drop = new TProofFileDrop([this](const QStringList& paths) { OpenDroppedFiles(paths); }, this);
  for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(Ed->viewport()), static_cast<QObject*>(EdSel)})
    watched->installEventFilter(drop);
}

// As the Open dialog: one file here, several in the collection window.
void TSingleForm::OpenDroppedFiles(const QStringList& paths) {
  if (!QueryCloseDocument()) return;
  if (paths.size() == 1 || !collectionFactory_) {
    LoadFile(paths.constFirst());
    return;
  }
  FileMultipleClick();
  if (collection_) collection_->AddDialogFiles(paths);
}
