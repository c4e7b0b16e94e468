#ifndef PEXORA_DISPLAY_CHECK_H
#define PEXORA_DISPLAY_CHECK_H

namespace pexora
{
// True when a window can be opened. VTK's X11 window aborts or crashes at the
// first render when there is no X server to talk to.
bool displayAvailable();
}

#endif
