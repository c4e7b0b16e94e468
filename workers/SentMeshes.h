#ifndef PEXORA_SENT_MESHES_H
#define PEXORA_SENT_MESHES_H

#include "CanonicalMesh.h"
#include "GeometryCache.h"
#include "WorkerChannel.h"

#include <map>
#include <string>

namespace pexora
{
// A worker's side of the channel for what it read: the shapes it sends, and
// the meshes it keeps until the viewer asks for their decimated copies (it
// does once every file is read, so that decimating delays no file).

// Sends a reply; a worker whose viewer is gone ends at once.
void sendOrExit(int socket, Reply kind, const std::string& text, int fd = -1);

struct SentMesh
{
  CanonicalMesh mesh;
  std::string note;
  GeometryCache::Key key; // taken before the file was read: a file changed since misses
};
using SentMeshes = std::map<std::string, SentMesh>;

// Sends the shape read from `fileName`, with a warning of what was left out,
// and keeps it for its decimated copy. The reason when nothing was sent.
std::string sendShape(int socket, const std::string& fileName, GeometryCache::Key key,
  CanonicalMesh mesh, const CanonicalLosses& losses, SentMeshes& sent);

// Sends the decimated copy of a shape sent before and stores both in the
// geometry cache; NoCoarse when there is none.
void sendCoarse(int socket, SentMeshes& sent, const std::string& fileName, const GeometryCache& cache);
}

#endif
