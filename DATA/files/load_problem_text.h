#pragma once

#include <string>

#include "files/proof_file.h"

// The one-line reason a proof file was not read whole, as the batch
// commands print it after the file's name and the collection shows it.
std::string LoadProblemText(const TLoadReport& report);
