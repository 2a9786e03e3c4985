#pragma once

#include "files/load_problem_text.h"
#include "files/proof_file.h"
#include "model/proof.h"

// A file that is no file, a file too large to read, a damaged file and a
// file whose labels did not fit: a command that meets one writes nothing
// and exits 2.
bool StopsTheCommand(const TLoadReport& report);
