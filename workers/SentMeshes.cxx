/*
 * Passes meshes from a worker to the viewer as descriptors of in-memory files, and remembers each
 * sent mesh by its file name. sendShape has to come first for a name: sendCoarse takes the
 * remembered mesh out of the map, decimates it, offers the results to the cache and replies.
 */
#include "SentMeshes.h"

#include "CoarseCopy.h"
#include "MeshFile.h"

#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

namespace pexora
{
namespace
{
constexpr int exitLostViewer = 72;

// Returns a descriptor that the caller must close, or a negative number when the memory file could
// not be made or written.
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

// Two lost cells and lost normals give "without 2 damaged faces and without its normals, ..."; no
// losses give an empty text.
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
}

void sendOrExit(int socket, Reply kind, const std::string& text, int fd)
{
  if (!sendPacket(socket, static_cast<std::uint32_t>(kind), text, fd))
  {
    _exit(exitLostViewer);
  }
}

std::string sendShape(int socket, const std::string& fileName, GeometryCache::Key key,
  CanonicalMesh mesh, const CanonicalLosses& losses, SentMeshes& sent)
{
  const std::string warning = lossWarning(losses);
  const int meshFd = meshMemory(mesh, warning);
  if (meshFd < 0)
  {
    return "no memory to pass its geometry on";
  }
  sendOrExit(socket, Reply::Shape, warning, meshFd);
  close(meshFd);
  // Moved only now, since the mesh had to be written out first. A later shape of the same name
  // replaces this one.
  sent[fileName] = SentMesh{ std::move(mesh), warning, std::move(key) };
  return std::string();
}

void sendCoarse(int socket, SentMeshes& sent, const std::string& fileName, const GeometryCache& cache)
{
  auto found = sent.find(fileName);
  if (found == sent.end())
  {
    sendOrExit(socket, Reply::NoCoarse, std::string());
    return;
  }
  // Taken out before decimating, so a second request for the same shape gets NoCoarse.
  const SentMesh kept = std::move(found->second);
  sent.erase(found);
  const CanonicalMesh coarse = coarseCopy(kept.mesh);
  // The full entry last, and only after its copy: a start that finds it
  // finds the copy too, even when the disk filled up in between.
  if (!coarse.drawable() || cache.store(kept.key, GeometryCache::Coarse, coarse, std::string()))
  {
    cache.store(kept.key, GeometryCache::Full, kept.mesh, kept.note);
  }
  // An undrawable copy and a failed memory file both end as -1, so the viewer gets a reply either
  // way.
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
}
