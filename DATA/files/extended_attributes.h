#pragma once

#include <string>

// Gives the open file `to` exactly the extended attributes of the file at
// `from`, its access ACL among them: each one `to` lacks or holds with
// another value is set, each one `from` has not is removed. False, with
// errno set, where one cannot be read or given (`to` may then hold some of
// them). A file system without extended attributes counts as having none.
bool CopyExtendedAttributes(const std::string& from, int to);
