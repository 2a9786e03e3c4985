#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;

// Takes drops of proof files (local files ending in ".eq") on the widgets
// it watches, before they take the drop for themselves; other drops pass.
class TProofFileDrop : public QObject {
 public:
  TProofFileDrop(std::function<void(const QStringList&)> open, QObject* parent);

  static QStringList ProofFilesOf(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QStringList&)> open_;
};
