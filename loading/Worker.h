#ifndef PEXORA_WORKER_H
#define PEXORA_WORKER_H

#include <sys/types.h>

namespace pexora
{
// A worker process's whole life: take a file name from the socket, import it
// with VTK's importer, send its canonical geometry, then a decimated copy for
// moving frames, and again, until the viewer closes its end. Everything the
// importer and VTK print goes to `capture` (the viewer reads it when the
// worker dies); nothing reaches the terminal.
[[noreturn]] void runWorker(int socket, int capture, pid_t viewer);
}

#endif
