/*
 * Answers dialogs from queues without showing anything. Each call first records what it was given,
 * then takes the front reply of its own queue, so replies must be queued before the code under
 * test asks.
 */
#include "tests/doubles/scripted_dialogs.h"

namespace {
template <typename T>
T Next(std::deque<T>& replies, T cancelled, int& unanswered) {
  if (replies.empty()) {
    ++unanswered;
    return cancelled;
  }
  T reply = std::move(replies.front());
  replies.pop_front();
  return reply;
}
}  // namespace

TAnswer TScriptedDialogs::Ask(QWidget*, const TMessage& message) {
  asked.push_back(message);
  return Next(answers, TAnswer::kCancel, unanswered);
}

QStringList TScriptedDialogs::OpenFiles(QWidget*, const TFileDialogRequest& request) {
  openRequests.push_back(request);
  return Next(openReplies, QStringList{}, unanswered);
}

QString TScriptedDialogs::SaveFile(QWidget*, const TFileDialogRequest& request) {
  saveRequests.push_back(request);
  return Next(saveReplies, QString{}, unanswered);
}

bool TScriptedDialogs::EditFolders(QWidget*, const QString&, QStringList& folders) {
  // Copied before the reply overwrites the list, so the record keeps what the dialog began with.
  foldersShown.push_back(folders);
  if (folderReplies.empty()) {
    ++unanswered;
    return false;
  }
  folders = std::move(folderReplies.front());
  folderReplies.pop_front();
  return true;
}

bool TScriptedDialogs::ExportOptions(QWidget*, TExportRequest& choices, TExportFormat, const TExportPreview& preview) {
  exportOffers.push_back(choices);
  const std::function<void(TExportRequest&)> reply = Next(exportReplies, std::function<void(TExportRequest&)>{}, unanswered);
  // An empty function arises both from a scripted cancel and from an exhausted queue, but only the
  // latter raises the unanswered count.
  if (!reply) return false;
  reply(choices);
  // The preview must follow the reply, since it is drawn from the changed choices.
  exportPreviews.push_back(preview(choices));
  return true;
}
