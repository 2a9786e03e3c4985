#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/proof_export.h"

class QWidget;

// The modal questions and file dialogs of the windows. Windows ask through
// this interface only, so that tests can answer with scripted replies.
enum class TButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class TAnswer { kOk, kCancel, kYes, kNo };
enum class TMessageIcon { kNone, kInformation, kQuestion, kWarning, kError };

struct TMessage {
  QString caption;
  QString text;
  TButtons buttons = TButtons::kOk;
  TMessageIcon icon = TMessageIcon::kNone;
  // Where the question names its choices: the captions of Yes and No.
  QString yesText = {};
  QString noText = {};
};

struct TFileDialogRequest {
  QString folder;          // where the dialog starts; empty: its own choice
  QString proposedName;    // save: the name offered
  QString filter;          // e.g. "Equations (*.eq)"
  QString defaultSuffix;   // added to a name typed without extension
  bool multiple = false;   // open: several files may be chosen
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  virtual TAnswer Ask(QWidget* owner, const TMessage& message) = 0;
  // The chosen existing files; empty when cancelled.
  virtual QStringList OpenFiles(QWidget* owner, const TFileDialogRequest& request) = 0;
  // The chosen file name; empty when cancelled. Asks before overwriting.
  virtual QString SaveFile(QWidget* owner, const TFileDialogRequest& request) = 0;
  // A list of folders, edited: one a line, with a button that adds one
  // chosen in a folder dialog. Cancelled: the list as it was, and false.
  virtual bool EditFolders(QWidget* owner, const QString& caption, QStringList& folders);
  // The options of an export to a file of the format, starting from
  // `choices` and showing the first line of the chain as `preview` draws
  // it; false when cancelled.
  using TExportPreview = std::function<QImage(const TExportRequest& choices)>;
  virtual bool ExportOptions(QWidget* owner, TExportRequest& choices, TExportFormat format,
                             const TExportPreview& preview) = 0;
};

std::unique_ptr<TDialogs> MakeQtDialogs();
