#include "cli/arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "files/same_file.h"

std::optional<TRegion> ParseRegionArgument(const std::string& text) {
  std::int32_t fields[4];
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    fields[i] = static_cast<std::int32_t>(value);
    p = end;
    if (i < 3) {
      if (*p != ',') return std::nullopt;
      ++p;
    }
  }
  if (*p != '\0') return std::nullopt;
  return TRegion{fields[0], fields[1], fields[2], fields[3]};
}

std::optional<long> ParseWholeNumber(const std::string& text, long least, long most) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || value < least || value > most) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

int Fail(const std::string& message, int exitCode) {
  std::cerr << "vantik2-cli: " << message << "\n";
  return exitCode;
}

int RefuseOutputOverInput(const std::vector<std::string>& inputs, const std::string& output) {
  std::vector<std::string> files;
  for (const std::string& input : inputs)
    if (input != "-") files.push_back(input);
  const std::string input = InputThatIsTheOutput(files, output);
  if (input.empty()) return 0;
  return Fail("the output " + output + " is the input " + input + "; it is not overwritten", 2);
}
