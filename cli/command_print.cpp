#include "commands.h"

int RunPrint(const CommandContext&) { return Fail("print is not available in this build yet"); }
