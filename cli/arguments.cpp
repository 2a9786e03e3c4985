/*
 * Turns command-line words into regions and numbers, and words the refusals. The parsers return
 * nothing on bad input and print nothing themselves; the caller passes a reason to Fail and
 * returns the exit code it gives back. The region parser moves one pointer through the text with
 * ReadInteger and ReadMark, each of which advances it only on success.
 */
#include "cli/arguments.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "files/same_file.h"
#include "model/grid.h"

namespace {
// A 32-bit integer in decimal at p, which moves past it.
bool ReadInteger(const char*& p, std::int32_t& value) {
  char* end = nullptr;
  errno = 0;
  const long read = std::strtol(p, &end, 10);
  // Where long is wider than 32 bits, strtol takes 2147483648 without an error, so the range is
  // tested here as well as errno.
  if (end == p || errno == ERANGE || read < INT32_MIN || read > INT32_MAX) return false;
  value = static_cast<std::int32_t>(read);
  p = end;
  return true;
}

bool ReadMark(const char*& p, char mark) {
  if (*p != mark) return false;
  ++p;
  return true;
}
}  // namespace

// Both forms fill the same fields: "(2,5),0,9" and "0,9,2,5" each give cells 2 to 5 and edges 0
// and 9. The order of the numbers is not checked, so a caller may get an end below its start.
std::optional<TRegion> ParseRegionArgument(const std::string& text) {
  const char* p = text.c_str();
  TRegion region;
  // The editor's region box writes the cells first, in brackets.
  const bool read =
      *p == '('
          ? ReadMark(p, '(') && ReadInteger(p, region.firstCell) && ReadMark(p, ',') &&
                ReadInteger(p, region.endCell) && ReadMark(p, ')') && ReadMark(p, ',') &&
                ReadInteger(p, region.anchorEdge) && ReadMark(p, ',') && ReadInteger(p, region.farEdge)
          : ReadInteger(p, region.anchorEdge) && ReadMark(p, ',') && ReadInteger(p, region.farEdge) &&
                ReadMark(p, ',') && ReadInteger(p, region.firstCell) && ReadMark(p, ',') &&
                ReadInteger(p, region.endCell);
  if (!read || *p != '\0') return std::nullopt;
  return region;
}

std::string RegionArgumentText(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

std::string BadRegionReason(const std::string& text) {
  return "bad region \"" + text + "\" (expected anchorEdge,farEdge,firstCell,endCell or (firstCell,endCell),anchorEdge,farEdge)";
}

std::optional<long> ParseWholeNumber(const std::string& text, long least, long most) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // An empty text has to be refused by name: strtol leaves end on its terminator, which looks like
  // a number read to the end. errno is cleared first because strtol sets it only on failure.
  if (text.empty() || *end != '\0' || errno == ERANGE || value < least || value > most) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan", which isfinite turns away; "1e400" is refused through
  // ERANGE.
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
constexpr double kMostSeconds = 1e9;
}  // namespace

std::optional<double> ParseSecondsArgument(const std::string& text) {
  const auto value = ParseDecimal(text);
  if (!value || *value <= 0 || *value > kMostSeconds) return std::nullopt;
  return value;
}

std::string BadSecondsReason(const std::string& text) {
  return "bad --seconds \"" + text + "\" (expected a positive number up to 1e9)";
}

int Fail(const std::string& message, int exitCode) {
  std::cerr << "vantik2-cli: " << message << "\n";
  return exitCode;
}

int RefuseOutputOverInput(const std::vector<std::string>& inputs, const std::string& output) {
  // "-" is left out so that it is not looked up as a file name.
  std::vector<std::string> files;
  for (const std::string& input : inputs)
    if (input != "-") files.push_back(input);
  const std::string input = InputThatIsTheOutput(files, output);
  if (input.empty()) return 0;
  return Fail("the output " + output + " is the input " + input + "; it is not overwritten", 2);
}

bool UnknownOption(const std::string& arg) {
  // The third character must be a letter, so "--" and "---" pass as wires without being parsed.
  if (arg.size() < 3 || arg.compare(0, 2, "--") != 0 || !std::isalpha(static_cast<unsigned char>(arg[2])))
    return false;
  TGrid term;
  term.Parse(arg);
  return term.ToText() != arg;
}
