/*
 * Builds the refusal text; shifting by 20 prints the limit as 256 MiB.
 */
#include "files/proof_file_limit.h"

std::string TooLargeReason(std::uint64_t bytes) {
  return "too large: " + std::to_string(bytes) + " bytes, where a proof file may hold at most " +
         std::to_string(kMaxProofFileBytes >> 20) + " MiB";
}
