#ifndef PEXORA_WORKER_CHANNEL_H
#define PEXORA_WORKER_CHANNEL_H

#include <cstdint>
#include <string>

namespace pexora
{
// What passes between the viewer and a worker: one packet per message over a
// sequenced-packet socket pair. Geometry does not go through the socket: it
// lies in a mesh file (shared memory or a cache entry) whose descriptor rides
// along with the packet.
enum class Request : std::uint32_t
{
  Read,          // import the file
  ReadRewritten, // import a meaning-keeping rewrite of it: the plain read crashed
  Coarse,        // decimate a file this worker read before, for moving frames
};

enum class Reply : std::uint32_t
{
  Shape,     // descriptor: the mesh; text: a warning about what was left out
  Coarse,    // descriptor: the decimated mesh for moving frames
  NoCoarse,  // no decimated mesh will come
  Failed,    // text: why the file cannot be shown
  Rewriting, // text: why the plain read failed; a rewrite is read next
  NoRewrite, // the file is no VRML 2.0 text: nothing to rewrite
  Refused,   // text: why the rewrite cannot be made; says more than the failed plain read
  Reading,   // text: the reader of a file that is no VRML ("the PLY reader"), for reasons
};

struct Packet
{
  std::uint32_t kind = 0;
  std::string text;
  int fd = -1; // owned by the receiver
};

// Both return false when the other end is gone.
bool sendPacket(int socket, std::uint32_t kind, const std::string& text, int fd = -1);
bool receivePacket(int socket, Packet& packet);
}

#endif
