#pragma once

#include <cstdint>
#include <string_view>

// Reading the numbers of a proof file the way its format defines them: a
// signed integer in decimal, octal (leading 0) or hexadecimal (leading 0x),
// after optional blank space, as C's %i conversion reads it.
class FileTextCursor {
 public:
  explicit FileTextCursor(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  void SkipSpace();
  // Consumes the literal bytes when they come next.
  bool Expect(std::string_view literal);
  // False, consuming nothing, when no number starts here (after blanks).
  bool ScanInteger(std::int32_t& value);
  // The next line without its LF, or false at the end of the bytes. Line
  // length is not limited; NUL bytes are kept for the caller to judge.
  bool ReadLine(std::string_view& line);
  // Whether the line last read was ended by an LF rather than by the end
  // of the bytes.
  bool LastLineEnded() const { return lastLineEnded_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool lastLineEnded_ = false;
};

// Up to six numbers by the pattern "%i,(%i,%i),%i,%i,%i"; reading stops at
// the first byte that does not fit. Returns how many were read.
int ScanStepNumbers(std::string_view line, std::int32_t (&numbers)[6]);
