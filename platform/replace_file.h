#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a new file beside `path` and renames it into place,
// so that a reader sees the old file or the whole new one. Whatever stood
// at `path` is replaced, a symbolic link included: the link goes and the
// file it pointed at is left as it was. False, with nothing left behind,
// when any step fails.
bool ReplaceFile(const QString& path, const QByteArray& bytes);
