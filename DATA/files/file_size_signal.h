#pragma once

// Past the file size limit (ulimit -f) a write gets SIGXFSZ, which by
// default ends the process halfway through a file. Every entry point that
// writes files calls this first, so that such a write fails with EFBIG
// instead and the writer can say so and leave the file as it was.
void IgnoreFileSizeSignal();
