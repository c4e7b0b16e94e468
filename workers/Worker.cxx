#include "Worker.h"

#include "BackgroundPriority.h"
#include "CanonicalMesh.h"
#include "CoarseCopy.h"
#include "GeometryCache.h"
#include "ImportFailure.h"
#include "MeshFile.h"
#include "ModelSource.h"
#include "PlainFaceSet.h"
#include "VrmlImport.h"
#include "WorkerChannel.h"

#include <vtkPolyData.h>
#include <vtkSMPTools.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <map>
#include <optional>
#include <sstream>
#include <sys/mman.h>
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

void sendOrExit(int socket, Reply kind, const std::string& text, int fd = -1)
{
  if (!sendPacket(socket, static_cast<std::uint32_t>(kind), text, fd))
  {
    _exit(exitLostViewer);
  }
}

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

int meshMemory(const CanonicalMesh& mesh, const std::string& note)
{
  const int fd = memfd_create("pexora-mesh", MFD_CLOEXEC);
  if (fd >= 0 && !writeMeshFile(fd, mesh, note, MeshTag{}))
  {
    close(fd);
    return -1;
  }
  return fd;
}

std::string lossWarning(const CanonicalLosses& losses)
{
  std::ostringstream text;
  if (losses.cells > 0)
  {
    text << "without " << losses.cells << (losses.cells == 1 ? " damaged face" : " damaged faces");
  }
  if (losses.normals)
  {
    text << (losses.cells > 0 ? " and " : "")
         << "without its normals, which do not match its points one to one";
  }
  return text.str();
}

// Meshes sent, kept until the viewer asks for their decimated copies: it
// does once every file is read, so that decimating delays no file.
struct SentMesh
{
  CanonicalMesh mesh;
  std::string note;
  GeometryCache::Key key; // taken before the import: a file changed since misses
};
using SentMeshes = std::map<std::string, SentMesh>;

void sendCoarse(int socket, SentMeshes& sent, const std::string& fileName, const GeometryCache& cache)
{
  auto found = sent.find(fileName);
  if (found == sent.end())
  {
    sendOrExit(socket, Reply::NoCoarse, std::string());
    return;
  }
  const SentMesh kept = std::move(found->second);
  sent.erase(found);
  const CanonicalMesh coarse = coarseCopy(kept.mesh);
  // The full entry last, and only after its copy: a start that finds it
  // finds the copy too, even when the disk filled up in between.
  if (!coarse.drawable() || cache.store(kept.key, GeometryCache::Coarse, coarse, std::string()))
  {
    cache.store(kept.key, GeometryCache::Full, kept.mesh, kept.note);
  }
  const int coarseFd = coarse.drawable() ? meshMemory(coarse, std::string()) : -1;
  if (coarseFd >= 0)
  {
    sendOrExit(socket, Reply::Coarse, std::string(), coarseFd);
    close(coarseFd);
  }
  else
  {
    sendOrExit(socket, Reply::NoCoarse, std::string());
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
  const std::string warning = lossWarning(read.losses);
  const int meshFd = meshMemory(read.mesh, warning);
  if (meshFd < 0)
  {
    return "no memory to pass its geometry on";
  }
  sendOrExit(socket, Reply::Shape, warning, meshFd);
  close(meshFd);
  sent[fileName] = SentMesh{ std::move(read.mesh), warning, std::move(key) };
  return std::string();
}

void readModel(int socket, int capture, Request request, const std::string& fileName,
  SentMeshes& sent, const GeometryCache& cache, std::atomic<std::uint64_t>* bytesRead)
{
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
  // _exit: the viewer's buffers, atexit handlers and X connection are not ours.
  _exit(0);
}
}
