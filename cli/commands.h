#pragma once

#include "cli/arguments.h"

// One file per command.
int RunNormalize(const CommandContext& context);
int RunSelect(const CommandContext& context);
int RunCheck(const CommandContext& context);
int RunRules(const CommandContext& context);
int RunApply(const CommandContext& context);
int RunLayout(const CommandContext& context);
// Ends the program itself once it has answered, without freeing the terms
// the search met; it returns only on bad arguments.
int RunSearch(const CommandContext& context);
int RunRender(const CommandContext& context);
int RunPrint(const CommandContext& context);
int RunExport(const CommandContext& context);
int RunAxioms(const CommandContext& context);
int RunSimplify(const CommandContext& context);
int RunLemmas(const CommandContext& context);
// apply with --lemma FILE in place of a RULE.
int RunApplyLemma(const CommandContext& context);
