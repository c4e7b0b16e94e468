#ifndef PEXORA_DISPLAY_SOCKET_H
#define PEXORA_DISPLAY_SOCKET_H

#include <string>

namespace pexora
{
enum class DisplaySocket
{
  Listening,      // something accepts connections there
  NothingListens, // no socket, or refused: no server
  NotAName,       // the name is not of the form [host]:number[.screen]
};

// Whether an X server listens where the display name points, found by
// connecting to its socket without starting the X protocol: a server counts
// such a visitor as no client, so the probe cannot make it reset.
DisplaySocket probeDisplaySocket(const std::string& displayName);
}

#endif
