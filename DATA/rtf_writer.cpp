#include "rtf_writer.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at i and its code point; 0 when
// the byte there does not start one.
std::size_t DecodeUtf8(const std::string& text, std::size_t i, char32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t value = 0, minimum = 0;
  // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so neither
  // range may lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // This comes before the loop so that a sequence cut off at the end of the text is not read past
  // it.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past the Unicode range have well-formed bytes and are
  // caught only here: E0 80 80 gives 0, below the minimum 0x800.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return length;
}

// \uN takes a signed 16-bit N; "?" is what readers without Unicode show.
void AppendUnicodeUnit(std::string& out, std::uint16_t unit) {
  out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    AppendUnicodeUnit(out, static_cast<std::uint16_t>(codePoint));
    return;
  }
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
      // The blank ends the control word and is not shown as text.
      out += "\\tab ";
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (char32_t codePoint = 0; c >= 0x80 && DecodeUtf8(text, i, codePoint) > 0) {
      AppendCodePoint(out, codePoint);
      i += DecodeUtf8(text, i, codePoint);
    } else {
      // Only one byte is consumed, so decoding resumes at the very next byte after a bad one.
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
