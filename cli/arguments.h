#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/region.h"

// What a command gets: its own arguments (after the command word), and
// where to write its output and its one-line errors.
struct CommandContext {
  std::vector<std::string> args;
  std::string program;
};

// "anchorEdge,farEdge,firstCell,endCell", four integers and nothing else, or
// the same as the editor's region box shows it: "(firstCell,endCell),anchorEdge,farEdge".
std::optional<TRegion> ParseRegionArgument(const std::string& text);
// The region as a REGION argument is written: "anchorEdge,farEdge,firstCell,endCell".
std::string RegionArgumentText(const TRegion& region);
// Why a REGION argument was refused, naming both forms.
std::string BadRegionReason(const std::string& text);
// A whole number in [least, most] written in decimal, and nothing else.
std::optional<long> ParseWholeNumber(const std::string& text, long least, long most);
// A finite decimal number, and nothing else.
std::optional<double> ParseDecimal(const std::string& text);
// An argument that looks like an option and is no term: a term may start
// with wires ("--x"), but it reads back as itself.
bool UnknownOption(const std::string& arg);
// A --seconds value: a positive decimal up to some 31 years, beyond which a
// deadline would not fit the clock.
std::optional<double> ParseSecondsArgument(const std::string& text);
// Why a --seconds value was refused.
std::string BadSecondsReason(const std::string& text);
// Exit code 2 when an output would overwrite one of the inputs (the same
// file through any link), else 0. "-" entries are breaks, not files.
int RefuseOutputOverInput(const std::vector<std::string>& inputs, const std::string& output);
// An exit code after writing "vantik2-cli: <message>" to standard error.
int Fail(const std::string& message, int exitCode = 1);
