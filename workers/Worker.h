#ifndef PEXORA_WORKER_H
#define PEXORA_WORKER_H

#include <atomic>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace pexora
{
// Called in a worker before it reads each file, with the file's name: tests
// set it, before the loader starts its workers, to make reading slow. Null
// in the program.
extern void (*beforeReadingFile)(const std::string& fileName);

// A worker process's whole life: take a file name from the socket, read it
// (VRML with the plain reader or VTK's importer, the other mesh formats with
// VTK's readers, see MeshFormat.h), send its canonical geometry, and again, until the
// viewer closes its end; asked for it, send a decimated copy of a geometry
// sent before, for moving frames. Everything the
// importer and VTK print goes to `capture` (the viewer reads it when the
// worker dies); nothing reaches the terminal. Once decimated, a geometry and
// its copy are also kept in the geometry cache under `cacheFolder`. While it
// reads a file of the plain kind, it stores how many of the file's bytes it
// has read in `bytesRead` (when not null), which the viewer sets to zero
// before it asks for the next file.
[[noreturn]] void runWorker(int socket, int capture, pid_t viewer, const std::string& cacheFolder,
  std::atomic<std::uint64_t>* bytesRead);

// What a worker printed into its capture since the capture was last cleared,
// at most its first 64 KiB: the viewer reads it when a worker dies, a worker
// when the importer gives no shape.
std::string capturedOutput(int capture);
}

#endif
