// Any bytes as the lines of an axiom listing, and as a proof file whose
// listing is written: the RTF must be plain ASCII, keep its groups
// balanced, and give back every line byte for byte when read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "print/axiom_listing.h"
#include "model/proof.h"
#include "print/rtf_writer.h"
#include "model/text_table.h"
#include "model/utf8.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads escaped text back: \\ \{ \} "\tab ", \uN? (pairs of surrogates
// joined) and \'hh as the byte hh. False on anything else.
bool Unescape(const std::string& rtf, std::string& text) {
  char32_t highSurrogate = 0;
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
      return false;
    if (c != '\\') {
      if (highSurrogate) return false;
      text += c;
      ++i;
      continue;
    }
    const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
    if (highSurrogate && next != 'u') return false;
    if (next == '\\' || next == '{' || next == '}') {
      text += next;
      i += 2;
    } else if (rtf.compare(i, 5, "\\tab ") == 0) {
      text += '\t';
      i += 5;
    } else if (next == '\'') {
      if (i + 4 > rtf.size()) return false;
      text += static_cast<char>(std::strtol(rtf.substr(i + 2, 2).c_str(), nullptr, 16));
      i += 4;
    } else if (next == 'u') {
      std::size_t end = i + 2;
      if (end < rtf.size() && rtf[end] == '-') ++end;
      while (end < rtf.size() && IsDigit(rtf[end])) ++end;
      if (end >= rtf.size() || rtf[end] != '?') return false;
      const auto unit = static_cast<char16_t>(std::atoi(rtf.substr(i + 2, end - i - 2).c_str()));
      if (unit >= 0xD800 && unit < 0xDC00) {
        if (highSurrogate) return false;
        highSurrogate = unit;
      } else if (unit >= 0xDC00 && unit < 0xE000) {
        if (!highSurrogate) return false;
        AppendUtf8(text, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        highSurrogate = 0;
      } else {
        if (highSurrogate) return false;
        AppendUtf8(text, unit);
      }
      i = end + 1;
    } else {
      return false;
    }
  }
  return highSurrogate == 0;
}

// The document's paragraphs, read back; false when its frame is not the
// one written. Escaped text holds no line break, so every "\r\n" ends a
// line of the document: the font table, then one paragraph each, then "}"
// (on the paragraphs' first line when there are none).
bool Paragraphs(const std::string& document, std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (std::size_t end; (end = document.find("\r\n", from)) != std::string::npos; from = end + 2)
    rows.push_back(document.substr(from, end - from));
  if (from != document.size() || rows.size() < 2) return false;
  const std::size_t text = rows[1].find(' ');
  if (rows[1].rfind("\\viewkind4\\pard\\f0\\fs", 0) != 0 || text == std::string::npos) return false;
  rows[1].erase(0, text + 1);
  if (rows.back() != "}") return false;
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    const std::string& row = rows[i];
    std::string line;
    if (row.size() < 4 || row.compare(row.size() - 4, 4, "\\par") != 0 || !Unescape(row.substr(0, row.size() - 4), line))
      return false;
    lines.push_back(line);
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t nl; (nl = bytes.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(bytes.substr(from, nl - from));
  lines.push_back(bytes.substr(from));
  return lines;
}

void ExpectReadsBack(const std::vector<std::string>& lines) {
  std::vector<std::string> read;
  if (!Paragraphs(RtfDocument(lines), read) || read != lines) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectReadsBack(SplitLines(bytes));

  TProof proof;
  TLoadReport report;
  ReadProofFileText(proof, bytes, report);
  TAxiomCollector collector;
  collector.AddProof(proof);
  ExpectReadsBack(collector.Lines(CompareIgnoringAsciiCase));
  return 0;
}
