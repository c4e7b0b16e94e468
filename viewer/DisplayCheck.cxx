#include "DisplayCheck.h"

#ifdef PEXORA_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace pexora
{
bool displayAvailable()
{
#ifdef PEXORA_HAVE_X11
  return sharedDisplay() != nullptr;
#else
  return true;
#endif
}

void* sharedDisplay()
{
#ifdef PEXORA_HAVE_X11
  // Open for the process's life: windows may outlive any owner of ours.
  static Display* const display = XOpenDisplay(nullptr);
  return display;
#else
  return nullptr;
#endif
}
}
