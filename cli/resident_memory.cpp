/*
 * Reads the second field of /proc/self/statm, a count of pages, and converts it to bytes.
 */
#include "cli/resident_memory.h"

#include <unistd.h>

#include <fstream>

std::uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}
