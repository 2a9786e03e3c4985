// Any bytes as a command line of vantik2-cli: the words after the command
// (separated by NUL bytes) must be parsed, refused or run without leaving
// the arguments' memory. A region that is read prints back as itself.
// Only commands that write no file run in full; render and print parse
// their words without "-o", so they stop at the missing output file.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/offscreen_app.h"
#include "fuzz/qt_fonts_leak.h"
#include "model/text_table.h"

namespace {

constexpr int (*kCommands[])(const CommandContext&) = {RunNormalize, RunSelect, RunRules, RunApply,
                                                       RunLayout,    RunRender, RunPrint};

std::vector<std::string> Words(const std::string& bytes) {
  std::vector<std::string> words;
  std::size_t from = 0;
  for (std::size_t end; (end = bytes.find('\0', from)) != std::string::npos; from = end + 1)
    words.push_back(bytes.substr(from, end - from));
  words.push_back(bytes.substr(from));
  return words;
}

std::string RegionText(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  static TOffscreenApp app;
  // What the commands print is of no interest here.
  static bool quiet = (std::cout.setstate(std::ios::badbit), std::cerr.setstate(std::ios::badbit), true);
  (void)tableReady;
  (void)quiet;
  if (size == 0) return 0;
  const auto run = kCommands[data[0] % std::size(kCommands)];
  CommandContext context{{}, "vantik2-cli"};
  for (std::string& word : Words(std::string(reinterpret_cast<const char*>(data + 1), size - 1))) {
    if (const auto region = ParseRegionArgument(word)) {
      const auto again = ParseRegionArgument(RegionText(*region));
      if (!again || !(*again == *region)) __builtin_trap();
    }
    if (word != "-o") context.args.push_back(std::move(word));
  }
  (void)run(context);
  return 0;
}
