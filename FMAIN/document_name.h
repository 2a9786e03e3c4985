#pragma once

#include <QString>

// A file path without its folder and its extension; "[Unnamed]" for none.
QString DocumentDisplayName(const QString& path);
// The folder part of a path, up to and including its last separator.
QString FolderOf(const QString& path);
