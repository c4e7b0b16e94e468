#ifndef PEXORA_DISPLAY_CHECK_H
#define PEXORA_DISPLAY_CHECK_H

namespace pexora
{
// True when a window can be opened. VTK's X11 window aborts or crashes at the
// first render when there is no X server to talk to.
bool displayAvailable();

// One checked connection to the X server for every window of the process, or
// null without one. Given to a window before its first render, it spares the
// window and its interactor opening connections of their own: VTK's
// interactor does not check that its opening worked, and crashes in XSync
// when it did not.
void* sharedDisplay();
}

#endif
