#ifndef PEXORA_DISPLAY_CHECK_H
#define PEXORA_DISPLAY_CHECK_H

#include <string>

namespace pexora
{
// True when a window can be opened. VTK's X11 window aborts or crashes at the
// first render when there is no X server to talk to.
bool displayAvailable();

// Why no window can be opened, for the program's one error line; empty when
// one can.
std::string displayProblem();

// One checked connection to the X server for every window of the process, or
// null without one. Given to a window before its first render, it spares the
// window and its interactor opening connections of their own: VTK's
// interactor does not check that its opening worked, and crashes in XSync
// when it did not.
//
// A server that resets itself when its last client leaves (Xvfb without
// -noreset) may accept a connection and close it unanswered while it resets;
// such a connection is tried again for about a second. A display that is not
// set, where nothing listens, or whose server refuses fails at once.
void* sharedDisplay();
}

#endif
