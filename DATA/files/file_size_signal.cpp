#include "files/file_size_signal.h"

#include <signal.h>

namespace {

void Unheeded(int) {}

}  // namespace

// Caught by a handler that does nothing rather than set to SIG_IGN: a
// caught signal is back at its default in the programs we start, while an
// ignored one would stay ignored there.
void IgnoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = Unheeded;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}
