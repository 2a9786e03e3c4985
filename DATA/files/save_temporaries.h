#pragma once

#include <sys/types.h>

#include <string>

// The temporary files that writes make beside their target. Their names
// are short, whatever the target's length, and say whose they are:
// ".vantik2-" + a hash of the target's name + "-" + the writing process's
// id + "-" + six random characters.

// A new empty temporary for the target in the folder, open for writing
// (the descriptor), its path in `path`; -1 with errno set when none can be
// made. It is created with `mode`, to which the user's umask or the
// folder's default ACL apply as to any new file.
int MakeSaveTemporary(const std::string& folder, const std::string& targetName, mode_t mode, std::string& path);

// Removes the temporaries for the target that processes which are gone
// left behind (a save that was killed).
void RemoveLeftTemporaries(const std::string& folder, const std::string& targetName);
