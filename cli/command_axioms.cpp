#include "commands.h"

int RunAxioms(const CommandContext&) { return Fail("axioms is not available in this build yet"); }
