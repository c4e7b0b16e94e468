/*
 * Splits a display name into protocol, host and number, then tries to connect to the matching
 * socket and closes it at once. Local names go to Unix sockets, others to TCP. The digit check in
 * probeDisplaySocket comes first because both helpers rely on a number of one to four digits.
 */
#include "DisplaySocket.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pexora
{
namespace
{
bool connects(int family, const sockaddr* address, socklen_t length)
{
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
  {
    return false;
  }
  const bool connected = connect(fd, address, length) == 0;
  close(fd);
  return connected;
}

// Local displays: Linux's abstract socket first, then the one in the file
// system, as Xlib tries them.
bool localListens(const std::string& number)
{
  const std::string path = "/tmp/.X11-unix/X" + number;
  for (const bool abstract : { true, false })
  {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name starts with a zero byte and ends where the length says, so no terminator is
    // counted; a file path counts its terminator. For display 0 the path has 17 characters, so
    // both forms add 18 to the offset of sun_path.
    const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    if (connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length))
    {
      return true;
    }
  }
  return false;
}

bool tcpListens(const std::string& host, const std::string& number)
{
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Display 1 is port 6001. Four digits at most keep stoi from throwing and the port at or below
  // 15999.
  const std::string port = std::to_string(6000 + std::stoi(number));
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
  {
    return false;
  }
  bool listening = false;
  for (addrinfo* address = found; address && !listening; address = address->ai_next)
  {
    listening = connects(address->ai_family, address->ai_addr, address->ai_addrlen);
  }
  freeaddrinfo(found);
  return listening;
}
}

DisplaySocket probeDisplaySocket(const std::string& displayName)
{
  // [protocol/][host]:number[.screen]
  std::string name = displayName;
  std::string protocol;
  if (const size_t slash = name.find('/'); slash != std::string::npos)
  {
    protocol = name.substr(0, slash);
    name = name.substr(slash + 1);
  }
  // The last colon separates the number, so a host may contain colons itself: ::1:0 gives host ::1
  // and number 0.
  const size_t colon = name.rfind(':');
  if (colon == std::string::npos)
  {
    return DisplaySocket::NotAName;
  }
  const std::string host = name.substr(0, colon);
  std::string number = name.substr(colon + 1);
  // Drops the screen, 10.0 becoming 10; without a dot find returns npos and the whole number
  // stays.
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.size() > 4 ||
    !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
  {
    return DisplaySocket::NotAName;
  }
  const bool local = (host.empty() || host == "unix") && protocol != "tcp" && protocol != "inet";
  const bool listening = local ? localListens(number) : tcpListens(host, number);
  return listening ? DisplaySocket::Listening : DisplaySocket::NothingListens;
}
}
