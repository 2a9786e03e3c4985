#pragma once

#include <deque>
#include <vector>

#include "platform/dialogs.h"

// Dialogs answered from scripts, for tests: each question takes the next
// reply of its kind and is recorded. A question without a scripted reply
// is answered as cancelled and counted in `unanswered`.
class TScriptedDialogs : public TDialogs {
 public:
  TAnswer Ask(QWidget* owner, const TMessage& message) override;
  QStringList OpenFiles(QWidget* owner, const TFileDialogRequest& request) override;
  QString SaveFile(QWidget* owner, const TFileDialogRequest& request) override;
  bool EditFolders(QWidget* owner, const QString& caption, QStringList& folders) override;
  // Takes the next export reply, which changes the choices offered; the
  // preview is drawn for the choices given back.
  bool ExportOptions(QWidget* owner, TExportRequest& choices, TExportFormat format,
                     const TExportPreview& preview) override;

  std::deque<TAnswer> answers;
  std::deque<QStringList> openReplies;  // an empty list cancels
  std::deque<QString> saveReplies;      // an empty name cancels
  std::deque<QStringList> folderReplies;  // the edited list; none left cancels
  std::deque<std::function<void(TExportRequest&)>> exportReplies;  // an empty function cancels

  std::vector<TMessage> asked;
  std::vector<TFileDialogRequest> openRequests;
  std::vector<TFileDialogRequest> saveRequests;
  std::vector<QStringList> foldersShown;  // the list each folder dialog began with
  std::vector<TExportRequest> exportOffers;  // the choices each export dialog started from
  std::vector<QImage> exportPreviews;
  int unanswered = 0;
};
