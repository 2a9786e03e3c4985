#include "commands.h"

int RunApply(const CommandContext&) { return Fail("apply is not available in this build yet"); }
