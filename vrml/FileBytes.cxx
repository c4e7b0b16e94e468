/*
 * Loops over write() until no bytes are left; empty input succeeds without a call, and a failure
 * may leave part of them written.
 */
#include "FileBytes.h"

#include <cerrno>
#include <unistd.h>

namespace pexora
{
bool writeAll(int fd, std::string_view bytes)
{
  const char* at = bytes.data();
  size_t left = bytes.size();
  while (left > 0)
  {
    const ssize_t written = write(fd, at, left);
    if (written < 0 && errno == EINTR)
    {
      continue;
    }
    if (written <= 0)
    {
      return false;
    }
    at += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}
}
