/*
 * Carries a kind number and a text as one message over a sequenced-packet socket, with at most one
 * file descriptor beside them as ancillary data. The sender puts the kind's bytes first, in the
 * machine's own order, and the receiver splits them off again, so both functions must agree on
 * that layout. Neither keeps state between calls, and both try again when a signal interrupts
 * them.
 */
#include "WorkerChannel.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace pexora
{
namespace
{
// File names and reasons only: geometry never travels in a packet.
constexpr size_t packetLimit = 1 << 16;
}

bool sendPacket(int socket, std::uint32_t kind, const std::string& text, int fd)
{
  std::string payload(reinterpret_cast<const char*>(&kind), sizeof kind);
  // Text beyond 65,532 bytes (65,536 less 4 for the kind) is cut off, so that the packet fits the
  // receiver's buffer.
  payload.append(text, 0, packetLimit - sizeof kind);
  iovec piece{ payload.data(), payload.size() };
  msghdr message{};
  message.msg_iov = &piece;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (fd >= 0)
  {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  }
  ssize_t sent;
  do
  {
    // MSG_NOSIGNAL: a peer that died must not take the sender with it.
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(payload.size());
}

bool receivePacket(int socket, Packet& packet)
{
  std::vector<char> buffer(packetLimit);
  iovec piece{ buffer.data(), buffer.size() };
  msghdr message{};
  message.msg_iov = &piece;
  message.msg_iovlen = 1;
  // Zeroed, so that the loop below finds no descriptor when recvmsg fails and fills nothing in.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got;
  do
  {
    got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);

  packet = Packet();
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
  {
    if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
    {
      std::memcpy(&packet.fd, CMSG_DATA(header), sizeof packet.fd);
    }
  }
  // A closed peer gives 0 bytes and an error -1, both less than the 4 of a kind; exactly 4 bytes
  // is a packet with empty text.
  if (got < static_cast<ssize_t>(sizeof packet.kind) || (message.msg_flags & MSG_CTRUNC))
  {
    if (packet.fd >= 0)
    {
      close(packet.fd);
      packet.fd = -1;
    }
    return false;
  }
  std::memcpy(&packet.kind, buffer.data(), sizeof packet.kind);
  packet.text.assign(buffer.data() + sizeof packet.kind, static_cast<size_t>(got) - sizeof packet.kind);
  return true;
}
}
