#include "ExecutablePath.h"

#if defined(__APPLE__)
#include <mach-o/dyld.h>

#include <cstdint>
#include <vector>
#elif defined(__linux__)
#include <unistd.h>

#include <vector>
#endif

namespace pexora
{

std::optional<std::string> executablePath()
{
#if defined(__APPLE__)
  std::uint32_t size = 0;
  // The first call only asks for the size it needs.
  _NSGetExecutablePath(nullptr, &size);
  std::vector<char> buffer(size + 1, '\0');
  if (_NSGetExecutablePath(buffer.data(), &size) != 0)
  {
    return std::nullopt;
  }
  return std::string(buffer.data());
#elif defined(__linux__)
  std::vector<char> buffer(256);
  for (;;)
  {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0)
    {
      return std::nullopt;
    }
    // readlink silently truncates: only a result shorter than the buffer is whole.
    if (static_cast<std::size_t>(length) < buffer.size())
    {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
#else
  return std::nullopt;
#endif
}

} // namespace pexora
