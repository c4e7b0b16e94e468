#include "DisplayCheck.h"

#ifdef PEXORA_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace pexora
{
bool displayAvailable()
{
#ifdef PEXORA_HAVE_X11
  Display* display = XOpenDisplay(nullptr);
  if (!display)
  {
    return false;
  }
  XCloseDisplay(display);
#endif
  return true;
}
}
