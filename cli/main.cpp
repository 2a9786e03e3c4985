// vantik2-cli: the batch front end of the engine.
#include <cstring>
#include <iostream>
#include <new>
#include <string_view>

#include "cli/commands.h"
#include "files/file_size_signal.h"
#include "model/text_table.h"

namespace {

// What run returns becomes the exit code of the process.
struct Command {
  std::string_view name;
  std::string_view usage;
  int (*run)(const CommandContext&);
};

// Both the dispatch in main and the usage text read this table, so a new command needs one row
// here; the usage lists the rows in this order.
constexpr Command kCommands[] = {
    {"normalize", "normalize [--strict] TERM", RunNormalize},
    {"select", "select TERM REGION", RunSelect},
    {"check", "check [--lemmas DIR]... FILE...", RunCheck},
    {"rules", "rules TERM REGION", RunRules},
    {"apply", "apply TERM REGION (RULE | --lemma FILE [--reversed] [--lemmas DIR]...)", RunApply},
    {"layout", "layout TERM", RunLayout},
    {"search", "search FROM TO [--max-steps N] [--seconds S] [--threads T] [--memory MB] [--best-first] [-o OUT.eq]", RunSearch},
    {"render", "render (FILE --step N | --term TERM) [--region REGION] [--spacing] [--scale PIXELS] [--style screen|paper] [--compact] -o OUT", RunRender},
    {"print", "print FILE... -o OUT.pdf [--selection | --pages A-B] [--copies N] [--collate]", RunPrint},
    {"export", "export FILE -o OUT.(tex|pdf|svg) [--selection] [--steps-per-line N] [--width CM] [--fragment]", RunExport},
    {"axioms", "axioms [--lemmas DIR]... FILE... [-o OUT.rtf]", RunAxioms},
    {"simplify", "simplify TERM [--region REGION] [--rules LIST] [--max-steps N] [-o OUT.eq]", RunSimplify},
    {"lemmas", "lemmas [--lemmas DIR]... TERM REGION", RunLemmas},
};

// Returns 2 so that main can pass a usage error straight on; --help drops that result and exits 0.
int Usage() {
  std::cerr << "usage:\n";
  for (const Command& command : kCommands) std::cerr << "  vantik2-cli " << command.usage << "\n";
  std::cerr << "A REGION is anchorEdge,farEdge,firstCell,endCell, or as the editor's region box shows it,\n"
               "(firstCell,endCell),anchorEdge,farEdge.\n"
               "A RULE is a rule's number, its name, or its short name: the name up to its first \".\" (r0).\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h") {
    Usage();
    return 0;
  }
  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    // Made only once a command has matched, and before run, so that --help and unknown commands do
    // without it.
    CreateTextTable();
    // argv[1] is the command, so its arguments start at argv[2]: "select T R" gives {T, R}, and a
    // command with nothing after it gets an empty list.
    CommandContext context{{argv + 2, argv + argc}, argv[0]};
    // Stays 2 when run throws, so running out of memory exits with 2.
    int code = 2;
    // What the command held is freed as the exception passes, which leaves
    // room to say so.
    try {
      code = command.run(context);
    } catch (const std::bad_alloc&) {
      std::cerr << "vantik2-cli: " << name << " ran out of memory\n";
    }
    // Reached after a normal return and after bad_alloc alike; a search that has answered ends the
    // program inside run and does not come here.
    FreeTextTable();
    return code;
  }
  std::cerr << "vantik2-cli: unknown command \"" << name << "\"\n";
  return Usage();
}
