#include "commands.h"

int RunRules(const CommandContext&) { return Fail("rules is not available in this build yet"); }
