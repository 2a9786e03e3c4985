/*
 * Both functions cut at the last slash; a path without one has an empty folder.
 */
#include "document_name.h"

QString DocumentDisplayName(const QString& path) {
  if (path.isEmpty()) return QStringLiteral("[Unnamed]");
  QString name = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  // "a.b.eq" becomes "a.b".
  if (dot >= 0) name.truncate(dot);
  return name;
}

QString FolderOf(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }
