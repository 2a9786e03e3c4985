#include <iostream>

#include "commands.h"
#include "grid.h"

int RunNormalize(const CommandContext& context) {
  if (context.args.size() != 1) return Fail("normalize takes one TERM", 2);
  TGrid grid("command line term");
  grid.Parse(context.args[0]);
  std::cout << grid.ToText() << "\n";
  return 0;
}
