/*
 * Cuts after the last slash; without one the folder is empty.
 */
#include "FMAIN/folder_of.h"

QString FolderOf(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }
