#include "dropped_note.h"

#include <iostream>

#include "dropped_characters.h"

TWriteResult WriteNotingDropped(const std::string& path, const std::function<TWriteResult()>& write) {
  const TDroppedCharacters dropped;
  TWriteResult written = write();
  if (written.Ok() && dropped.Any())
    std::cerr << "vantik2-cli: " << path << ": dropped " << dropped.Summary() << " from the text\n";
  return written;
}
