#pragma once

#include "arguments.h"

int RunNormalize(const CommandContext& context);
int RunSelect(const CommandContext& context);
int RunCheck(const CommandContext& context);
