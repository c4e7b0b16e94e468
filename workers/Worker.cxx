#include "Worker.h"

#include "BackgroundPriority.h"
#include "CanonicalMesh.h"
#include "GeometryCache.h"
#include "ImportFailure.h"
#include "MeshFormat.h"
#include "MeshReaders.h"
#include "ModelSource.h"
#include "PlainFaceSet.h"
#include "SentMeshes.h"
#include "VrmlImport.h"
#include "WorkerChannel.h"

#include <vtkPolyData.h>
#include <vtkSMPTools.h>

#include <csignal>
#include <exception>
#include <new>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <optional>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#ifdef __GLIBCXX__
#include <ext/stdio_sync_filebuf.h>
#endif

namespace pexora
{
namespace
{
constexpr int exitLostViewer = 72;

// What the importer and VTK print reaches the capture once the standard
// streams are flushed.
void flushStreams()
{
  std::fflush(stdout);
  std::fflush(stderr);
}

void clearCapture(int capture)
{
  flushStreams();
  if (ftruncate(capture, 0) == 0)
  {
    lseek(capture, 0, SEEK_SET);
  }
}

// Why reading stopped on an exception, which a reader may throw on a
// damaged file (an allocation of what a damaged count asks for).
std::string exceptionReason()
{
  try
  {
    throw;
  }
  catch (const std::bad_alloc&)
  {
    return "reading it needs more memory than there is";
  }
  catch (const std::exception& exception)
  {
    return std::string("its reader stopped: ") + exception.what();
  }
  catch (...)
  {
    return "its reader stopped on an unknown error";
  }
}

// The canonical geometry of the file at `importPath`, or why there is none.
struct ReadGeometry
{
  CanonicalMesh mesh;
  CanonicalLosses losses;
  std::string reason;
};

ReadGeometry importedGeometry(int capture, const std::string& importPath)
{
  ReadGeometry read;
  const ImportedShape shape = importLastShape(importPath);
  if (shape.outcome != ImportedShape::NoActor)
  {
    read.mesh = canonicalMesh(shape.geometry, &read.losses);
  }
  // What went wrong where the importer may have said why.
  const char* fact = shape.outcome == ImportedShape::NoActor ? "it holds no shape"
    : shape.outcome == ImportedShape::NoGeometry             ? "its last shape has no geometry"
    : read.mesh.pointCount() == 0                            ? "its last shape has no points"
                                                             : nullptr;
  if (fact)
  {
    flushStreams();
    read.reason = importReason(capturedOutput(capture), fact);
  }
  else if (!read.mesh.drawable())
  {
    read.reason = read.losses.cells > 0 ? "nothing drawable is left after leaving out its damaged faces"
                                        : "its last shape has no faces, lines or points to draw";
  }
  return read;
}

// Reads once; on success sends the shape and keeps it for its coarse copy.
// Returns the reason when nothing was sent. With `plainFirst`, a file of the
// plain kind is read by the project's own reader, which gives the same mesh
// several times faster, and says in `bytesRead` how far it has come; any
// other goes to VTK's importer.
std::string importAndSend(int socket, int capture, const std::string& importPath,
  const std::string& fileName, SentMeshes& sent, const GeometryCache& cache, bool plainFirst,
  std::atomic<std::uint64_t>* bytesRead)
{
  GeometryCache::Key key = cache.keyOf(fileName);
  std::optional<PlainFaceSet> plain;
  if (plainFirst)
  {
    // Only the file's own bytes are counted: a decompressed text's are not.
    plain = readPlainFaceSetFile(importPath, importPath == fileName ? bytesRead : nullptr);
  }
  ReadGeometry read;
  if (plain)
  {
    read.mesh = std::move(plain->mesh);
    read.losses = plain->losses;
  }
  else
  {
    read = importedGeometry(capture, importPath);
  }
  if (!read.reason.empty())
  {
    return read.reason;
  }
  return sendShape(socket, fileName, std::move(key), std::move(read.mesh), read.losses, sent);
}

// A file of the other mesh formats: VTK's reader for it, which names itself
// first, so that a crash or a stop is told as its own; there is no rewrite.
void readMeshAndSend(int socket, int capture, Request request, MeshFormat format,
  const std::string& fileName, SentMeshes& sent, const GeometryCache& cache)
{
  if (request == Request::ReadRewritten)
  {
    sendOrExit(socket, Reply::NoRewrite, std::string());
    return;
  }
  sendOrExit(socket, Reply::Reading, readerName(format));
  GeometryCache::Key key = cache.keyOf(fileName);
  MeshFileGeometry read = readMeshFile(fileName, format, [capture] {
    flushStreams();
    return capturedOutput(capture);
  });
  const std::string reason = read.reason.empty()
    ? sendShape(socket, fileName, std::move(key), std::move(read.mesh), read.losses, sent)
    : read.reason;
  if (!reason.empty())
  {
    sendOrExit(socket, Reply::Failed, reason);
  }
}

void readModel(int socket, int capture, Request request, const std::string& fileName,
  SentMeshes& sent, const GeometryCache& cache, std::atomic<std::uint64_t>* bytesRead)
{
  const MeshFormat format = meshFormatOfFile(fileName);
  if (format != MeshFormat::Vrml)
  {
    readMeshAndSend(socket, capture, request, format, fileName, sent, cache);
    return;
  }
  const bool rewrite = request == Request::ReadRewritten;
  const ModelSource source = openModelSource(fileName, rewrite);
  if (!source.problem.empty())
  {
    sendOrExit(socket, rewrite ? Reply::Refused : Reply::Failed, source.problem);
    return;
  }
  if (rewrite && !source.rewritable)
  {
    sendOrExit(socket, Reply::NoRewrite, std::string());
    return;
  }
  const std::string reason =
    importAndSend(socket, capture, source.importPath, fileName, sent, cache, !rewrite, bytesRead);
  if (reason.empty())
  {
    return;
  }
  if (rewrite || !source.rewritable)
  {
    sendOrExit(socket, Reply::Failed, reason);
    return;
  }
  // Legal VRML 2.0 that the importer cannot take as written: once more from
  // a rewrite it can. Should that crash, the viewer keeps this reason.
  sendOrExit(socket, Reply::Rewriting, reason);
  clearCapture(capture);
  const ModelSource rewritten = openModelSource(fileName, true);
  if (!rewritten.problem.empty())
  {
    sendOrExit(socket, Reply::Refused, rewritten.problem);
    return;
  }
  if (!importAndSend(socket, capture, rewritten.importPath, fileName, sent, cache, false, nullptr)
         .empty())
  {
    sendOrExit(socket, Reply::Failed, reason);
  }
}
}

void (*beforeReadingFile)(const std::string& fileName) = nullptr;

std::string capturedOutput(int capture)
{
  std::string text(1 << 16, '\0');
  const ssize_t got = pread(capture, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

void runWorker(int socket, int capture, pid_t viewer, const std::string& cacheFolder,
  std::atomic<std::uint64_t>* bytesRead)
{
#ifdef __linux__
  // Ends with the viewer, even when the viewer is killed while loading.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != viewer)
  {
    _exit(exitLostViewer);
  }
#else
  (void)viewer;
#endif
  // VTK's parallel loops run on TBB, whose threads are the viewer's: a copy
  // of its scheduler without them can wait for ever for a thread that is not
  // in this process. A worker is one core's work anyway.
  vtkSMPTools::SetBackend("Sequential");
#ifdef M_MMAP_THRESHOLD
  // Large blocks from the heap rather than fresh mappings: freed memory is
  // reused for the next file instead of faulting in new pages.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  // The importer and VTK write to the standard streams; here they write to
  // the capture, which the viewer turns into a reason. The iostreams are
  // tied to the descriptors afresh: the viewer's may have been redirected
  // (as tests do) when it forked.
  dup2(capture, STDOUT_FILENO);
  dup2(capture, STDERR_FILENO);
#ifdef __GLIBCXX__
  static __gnu_cxx::stdio_sync_filebuf<char> outBuffer(stdout);
  static __gnu_cxx::stdio_sync_filebuf<char> errorBuffer(stderr);
  std::cout.rdbuf(&outBuffer);
  std::cerr.rdbuf(&errorBuffer);
  std::clog.rdbuf(&errorBuffer);
#endif

  const GeometryCache cache(cacheFolder);
  SentMeshes sent;
  Packet request;
  while (receivePacket(socket, request))
  {
    clearCapture(capture);
    const auto kind = static_cast<Request>(request.kind);
    // An exception must end here: unwound further, it would run the
    // viewer's own code in this process.
    try
    {
      if (kind == Request::Coarse)
      {
        // Every file is read by now: the window draws and answers meanwhile.
        runInBackground();
        sendCoarse(socket, sent, request.text, cache);
      }
      else
      {
        if (beforeReadingFile)
        {
          beforeReadingFile(request.text);
        }
        readModel(socket, capture, kind, request.text, sent, cache, bytesRead);
      }
    }
    catch (...)
    {
      sendOrExit(socket, kind == Request::Coarse ? Reply::NoCoarse : Reply::Failed, exceptionReason());
    }
  }
  // _exit: the viewer's buffers, atexit handlers and X connection are not ours.
  _exit(0);
}
}
