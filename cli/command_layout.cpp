#include "commands.h"

int RunLayout(const CommandContext&) { return Fail("layout is not available in this build yet"); }
