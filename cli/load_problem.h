#pragma once

#include <string>

#include "files/proof_file.h"
#include "model/proof.h"

// The one-line reason a proof file was not read whole, as the commands
// print it after the file's name.
std::string LoadProblemText(const TLoadReport& report);

// A file that is no file, a file too large to read, a damaged file and a
// file whose labels did not fit: a command that meets one writes nothing
// and exits 2.
bool StopsTheCommand(const TLoadReport& report);
