#include "commands.h"

int RunRender(const CommandContext&) { return Fail("render is not available in this build yet"); }
