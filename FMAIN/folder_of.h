#pragma once

#include <QString>

// The folder part of a path, up to and including its last separator.
QString FolderOf(const QString& path);
