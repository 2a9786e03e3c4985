#pragma once

// Qt's font database keeps fontconfig's patterns until the process ends and
// never frees them; that is not a leak of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
