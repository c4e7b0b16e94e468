/*
 * Test helpers that reach the X server over the render window's own display connection. Keys
 * travel through the server and return as ordinary events, and pixels are read from the server's
 * copy of the window. None of them runs an event loop, so the interactor still has to read its
 * input after a key is queued.
 */
#include "WindowInput.h"

#include <vtkRenderWindow.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pexora::test
{
namespace
{
Display* displayOf(vtkRenderWindow* window)
{
  return static_cast<Display*>(window->GetGenericDisplayId());
}

Window windowOf(vtkRenderWindow* window)
{
  return reinterpret_cast<Window>(window->GetGenericWindowId());
}

void sendKeyEvent(Display* display, Window window, int type, unsigned int keyCode)
{
  // Value-initialised, so that fields not set below, such as the modifier state, go out as zero.
  XKeyEvent key{};
  key.type = type;
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.subwindow = None;
  key.time = CurrentTime;
  key.x = key.y = 400;
  key.x_root = key.y_root = 400;
  key.keycode = keyCode;
  key.same_screen = True;
  XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
    reinterpret_cast<XEvent*>(&key));
}
}

void queueKey(vtkRenderWindow* window, const std::string& keySym)
{
  Display* display = displayOf(window);
  const unsigned int keyCode = XKeysymToKeycode(display, XStringToKeysym(keySym.c_str()));
  sendKeyEvent(display, windowOf(window), KeyPress, keyCode);
  sendKeyEvent(display, windowOf(window), KeyRelease, keyCode);
  // Once the server has answered, both events are on the connection.
  XSync(display, False);
}

void syncWithServer(vtkRenderWindow* window)
{
  XSync(displayOf(window), False);
}

// Xvfb's 24-bit TrueColor: one byte a channel.
int countOnScreen(vtkRenderWindow* window, const std::function<bool(const Rgb&)>& test)
{
  Display* display = displayOf(window);
  const int* size = window->GetSize();
  XImage* image =
    XGetImage(display, windowOf(window), 0, 0, size[0], size[1], AllPlanes, ZPixmap);
  // A failed read gives -1, which a caller can tell from a count of 0.
  if (!image)
  {
    return -1;
  }
  int count = 0;
  for (int y = 0; y < size[1]; ++y)
  {
    for (int x = 0; x < size[0]; ++x)
    {
      const unsigned long pixel = XGetPixel(image, x, y);
      // Each masked channel is shifted down to 0..255 and scaled to 0..1: pixel 0xFF8000 gives red
      // 1.0, green 128 / 255 = 0.502 and blue 0.
      const Rgb rgb{ ((pixel & image->red_mask) >> 16) / 255.0,
        ((pixel & image->green_mask) >> 8) / 255.0, (pixel & image->blue_mask) / 255.0 };
      count += test(rgb) ? 1 : 0;
    }
  }
  XDestroyImage(image);
  return count;
}
}
