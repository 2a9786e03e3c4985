/*
 * Runs a write while two collectors stand, then reports on standard error what a successful output
 * lost. WriteDrawnBytes builds on WriteNotingDropped: it draws into memory first, and the file is
 * replaced only once the drawing has succeeded.
 */
#include "cli/dropped_note.h"

#include <cerrno>
#include <iostream>

#include "print/dropped_characters.h"
#include "print/unset_characters.h"

TWriteResult WriteNotingDropped(const std::string& path, const std::function<TWriteResult()>& write) {
  // Both are constructed before write() runs and asked after it, so that they span the whole
  // drawing.
  const TDroppedCharacters dropped;
  const TUnsetCharacters unset;
  TWriteResult written = write();
  if (written.Ok() && dropped.Any())
    std::cerr << "vantik2-cli: " << path << ": dropped " << dropped.Summary() << " from the text\n";
  if (written.Ok() && unset.Any())
    std::cerr << "vantik2-cli: " << path << ": pdflatex cannot set " << unset.Summary()
              << ", written as \"?\" (export --engine lualatex sets them)\n";
  return written;
}

TWriteResult WriteDrawnBytes(const std::string& path, const std::function<bool(QByteArray& bytes)>& draw) {
  return WriteNotingDropped(path, [&]() -> TWriteResult {
    QByteArray bytes;
    if (!draw(bytes)) return {EIO, "the picture could not be drawn"};
    return ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
}
