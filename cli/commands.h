/*
 * Declares the commands' entry functions, which share one signature so that a table of function
 * pointers can hold them; the int returned becomes the program's exit code.
 */
#pragma once

#include "arguments.h"

// One file per command.
int RunNormalize(const CommandContext& context);
int RunSelect(const CommandContext& context);
int RunCheck(const CommandContext& context);
int RunRules(const CommandContext& context);
int RunApply(const CommandContext& context);
int RunLayout(const CommandContext& context);
int RunSearch(const CommandContext& context);
int RunRender(const CommandContext& context);
int RunPrint(const CommandContext& context);
int RunExport(const CommandContext& context);
int RunAxioms(const CommandContext& context);
