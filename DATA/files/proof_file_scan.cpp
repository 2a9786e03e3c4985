/*
 * Reads numbers and lines from a byte view through a cursor that moves only forward.
 * ScanStepNumbers runs a cursor of its own over one line, taking a literal and then a number in
 * turn. Expect and ScanInteger leave the position alone when they fail.
 */
#include "files/proof_file_scan.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// 99 is above every base, so one comparison with the base rejects both a non-digit and a digit too
// large for it, such as 8 in octal.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

void FileTextCursor::SkipSpace() {
  while (!AtEnd() && IsSpace(bytes_[pos_])) ++pos_;
}

bool FileTextCursor::Expect(std::string_view literal) {
  if (bytes_.substr(pos_, literal.size()) != literal) return false;
  pos_ += literal.size();
  return true;
}

bool FileTextCursor::ScanInteger(std::int32_t& value) {
  std::size_t p = pos_;
  while (p < bytes_.size() && IsSpace(bytes_[p])) ++p;
  // Past the end this gives NUL, neither sign nor digit, so looking ahead needs no bounds checks.
  auto at = [&](std::size_t i) { return i < bytes_.size() ? bytes_[i] : '\0'; };
  bool negative = false;
  if (at(p) == '+' || at(p) == '-') negative = bytes_[p++] == '-';
  int base = 10;
  if (at(p) == '0') {
    base = 8;
    // Without a hex digit after it, the x stays unread: "0xg" gives 0 and stops at the x.
    if ((at(p + 1) == 'x' || at(p + 1) == 'X') && DigitValue(at(p + 2)) < 16) {
      base = 16;
      p += 2;
    }
  }
  if (DigitValue(at(p)) >= base) return false;
  // Saturate like strtol, then keep the low 32 bits like a C int.
  std::uint64_t magnitude = 0;
  for (; DigitValue(at(p)) < base; ++p) {
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(DigitValue(at(p)));
    if (magnitude > (1ULL << 62)) magnitude = 1ULL << 62;
  }
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  // 4294967295 becomes -1 here.
  value = static_cast<std::int32_t>(signedValue);
  pos_ = p;
  return true;
}

bool FileTextCursor::ReadLine(std::string_view& line) {
  if (AtEnd()) return false;
  const std::size_t lf = bytes_.find('\n', pos_);
  const std::size_t end = lf == std::string_view::npos ? bytes_.size() : lf;
  line = bytes_.substr(pos_, end - pos_);
  lastLineEnded_ = lf != std::string_view::npos;
  pos_ = lastLineEnded_ ? lf + 1 : bytes_.size();
  return true;
}

// "3,(1,2),7" returns 4, and the last two numbers keep what they held.
int ScanStepNumbers(std::string_view line, std::int32_t (&numbers)[6]) {
  // The literal bytes expected before each number.
  static constexpr std::string_view kBefore[6] = {"", ",(", ",", "),", ",", ","};
  FileTextCursor cursor(line);
  int read = 0;
  while (read < 6 && cursor.Expect(kBefore[read]) && cursor.ScanInteger(numbers[read])) ++read;
  return read;
}
