/*
 * Builds an RTF document around escaped lines, writing pure ASCII whatever bytes the text holds.
 */
#include "print/rtf_writer.h"

#include <cstdint>
#include <cstdio>

#include "model/utf8.h"

namespace {

// \uN takes a signed 16-bit N; "?" is what readers without Unicode show.
void AppendUnicodeUnit(std::string& out, std::uint16_t unit) {
  // The cast turns units from 0x8000 up negative: 0xD83D (55357) is written as -10179.
  out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    AppendUnicodeUnit(out, static_cast<std::uint16_t>(codePoint));
    return;
  }
  // Above 0xFFFF a surrogate pair is needed: 0x1F600 leaves v = 0xF600, which gives 0xD83D, then
  // 0xDE00.
  const char32_t v = codePoint - 0x10000;
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
}

void AppendHexByte(std::string& out, unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\'%02x", byte);
  out += hex;
}

}  // namespace

std::string RtfEscape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c == '\t') {
      out += "\\tab ";
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::optional<TUtf8Char> decoded = DecodeUtf8At(text, i); c >= 0x80 && decoded) {
      AppendCodePoint(out, decoded->codePoint);
      i += decoded->length;
    } else {
      // Control characters other than tab, 0x7F and undecodable bytes end here. One byte is
      // consumed, so a lone 0xE9 becomes \'e9 and the scan goes on behind it.
      AppendHexByte(out, c);
      ++i;
    }
  }
  return out;
}

std::string RtfDocument(const std::vector<std::string>& lines, const TRtfFont& font) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 " +
                    RtfEscape(font.name) + ";}}\r\n\\viewkind4\\pard\\f0\\fs" +
                    std::to_string(font.halfPoints) + " ";
  for (const std::string& line : lines) out += RtfEscape(line) + "\\par\r\n";
  out += "}\r\n";
  return out;
}
