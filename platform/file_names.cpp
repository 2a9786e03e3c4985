/*
 * Converts file names between raw bytes and QString so that undecodable bytes survive the round
 * trip. FileNameFromBytes walks the bytes one character at a time, and FileNameToBytes undoes its
 * escapes.
 */
#include "platform/file_names.h"

#include <cstdint>

#include "model/utf8.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
  QString name;
  name.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    const std::optional<TUtf8Char> decoded = DecodeUtf8At(bytes, 0);
    if (!decoded) {
      // Byte 0xE9 becomes U+DCE9; without the unsigned cast a signed char would give 0xDBE9.
      name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<std::uint8_t>(bytes[0])));
      bytes.remove_prefix(1);
      continue;
    }
    name += QString::fromUcs4(&decoded->codePoint, 1);
    bytes.remove_prefix(decoded->length);
  }
  return name;
}

std::string FileNameToBytes(const QString& name) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(name.size()));
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name.at(i).unicode();
    // Pairs are tested first, since a pair's second half can look like an escape: U+1F480 is D83D
    // DC80.
    if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name.at(++i).unicode()));
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      // Other lone surrogates stand for no byte and cannot be restored.
      AppendUtf8(bytes, QChar::ReplacementCharacter);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

QStringList FileNameArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  return arguments;
}
