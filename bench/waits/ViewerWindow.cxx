/*
 * Finds a window by title over its own X connection, times its frames through damage events,
 * copies its pixels and sends it pointer and key input. find() has to succeed first: it calls
 * watch(), which sets the Window, Origin, Size, Damage and ChannelShift that the other methods
 * work from. From then on readEvents() reports a frame and re-arms the damage for the next one,
 * while picture() shows what the frame left on the screen. The two free functions compare and
 * judge such pictures.
 */
#include "ViewerWindow.h"

#include "Clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstring>

namespace bench
{
namespace
{
// The viewer's window may go while the benchmark still asks about it; such
// errors are expected and must not end the benchmark (Xlib's default).
int ignoreErrors(::Display*, XErrorEvent*)
{
  return 0;
}

std::string windowTitle(::Display* display, ::Window window)
{
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length counts 32-bit units, so up to 1024 bytes of the title are read. When this gives
  // nothing, the older WM_NAME below is tried.
  if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &items,
        &after, &data) == Success &&
    data)
  {
    title.assign(reinterpret_cast<char*>(data), items);
    XFree(data);
  }
  if (title.empty())
  {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
      title = name;
      XFree(name);
    }
  }
  return title;
}

// Top-level windows and, under a window manager, the windows in its frames.
::Window findViewable(::Display* display, ::Window parent, const std::string& title, int depth)
{
  ::Window root = 0;
  ::Window up = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count))
  {
    return 0;
  }
  ::Window found = 0;
  // XQueryTree lists children from bottom to top, so counting down tries the topmost window first.
  // Each level of recursion uses up one of depth: find() passes 2, which covers three levels below
  // the root.
  for (unsigned int i = count; i-- > 0 && !found;)
  {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
      attributes.map_state != IsViewable)
    {
      continue;
    }
    if (windowTitle(display, children[i]) == title)
    {
      found = children[i];
    }
    else if (depth > 0)
    {
      found = findViewable(display, children[i], title, depth - 1);
    }
  }
  if (children)
  {
    XFree(children);
  }
  return found;
}

// The position of the mask's lowest set bit: 0xff0000 gives 16 and 0xff gives 0. A zero mask also
// gives 0 instead of looping forever.
int shiftOf(unsigned long mask)
{
  int shift = 0;
  while (mask && !(mask & 1))
  {
    mask >>= 1;
    ++shift;
  }
  return shift;
}
}

long differingPixels(const WindowPicture& a, const WindowPicture& b)
{
  // A picture that could not be taken is empty, so against a real one it counts as changed in
  // every pixel; two empty ones count as equal.
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
  {
    return static_cast<long>(std::max(a.pixels.size(), b.pixels.size()));
  }
  long count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
  {
    // Only the low 24 bits are compared, since the top byte holds no colour here and may differ
    // between equal pixels.
    count += (a.pixels[i] & 0xffffff) != (b.pixels[i] & 0xffffff);
  }
  return count;
}

double colouredShare(const WindowPicture& picture)
{
  if (picture.pixels.empty())
  {
    return 0;
  }
  long coloured = 0;
  for (const std::uint32_t pixel : picture.pixels)
  {
    int low = 255;
    int high = 0;
    for (const int shift : picture.channelShift)
    {
      const int value = static_cast<int>((pixel >> shift) & 0xff);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    // The spread between the strongest and weakest channel tells colour from grey: 200, 180, 150
    // spreads by 50 and does not count, 200, 100, 90 spreads by 110 and does. Exactly 60 does not
    // count.
    coloured += high - low > 60;
  }
  return static_cast<double>(coloured) / static_cast<double>(picture.pixels.size());
}

ViewerWindow::ViewerWindow()
{
  this->Display = XOpenDisplay(nullptr);
  if (!this->Display)
  {
    const char* name = std::getenv("DISPLAY");
    this->Problem = std::string("cannot open the X display ") + (name ? name : "(DISPLAY not set)");
    return;
  }
  // The handler holds for the whole process, not just this connection. It must be in place before
  // windows are queried, because one may vanish between being listed and being asked about.
  XSetErrorHandler(ignoreErrors);
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(this->Display, &eventBase, &errorBase, &major, &minor))
  {
    this->Problem = "the X server has no XTest extension";
    return;
  }
  if (!XDamageQueryExtension(this->Display, &this->DamageEventBase, &errorBase))
  {
    this->Problem = "the X server has no DAMAGE extension";
    return;
  }
  // Windows being mapped wake the benchmark's poll.
  XSelectInput(this->Display, DefaultRootWindow(this->Display), SubstructureNotifyMask);
  XFlush(this->Display);
}

ViewerWindow::~ViewerWindow()
{
  if (this->Display)
  {
    if (this->Damage)
    {
      XDamageDestroy(this->Display, this->Damage);
    }
    XCloseDisplay(this->Display);
  }
}

// poll() skips a negative descriptor, so -1 can be handed to it as it is.
int ViewerWindow::descriptor() const
{
  return this->Display ? ConnectionNumber(this->Display) : -1;
}

bool ViewerWindow::find(const std::string& title)
{
  if (this->Window || !this->Display)
  {
    return this->Window != 0;
  }
  // A window that vanishes before watch() can read its attributes leaves Window at 0, so find()
  // returns false and can simply be called again. Once Window is set, further calls do no search.
  const ::Window window = findViewable(this->Display, DefaultRootWindow(this->Display), title, 2);
  if (window)
  {
    this->watch(window);
  }
  return this->Window != 0;
}

void ViewerWindow::watch(unsigned long window)
{
  ::Display* display = this->Display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
  {
    return;
  }
  ::Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &this->Origin[0],
    &this->Origin[1], &child);
  // Position and size are read only here. Input coordinates and the area picture() copies are
  // right as long as the window is neither moved nor resized afterwards.
  this->Size[0] = attributes.width;
  this->Size[1] = attributes.height;
  this->Window = window;
  // One event when the window goes from undamaged to damaged; readEvents()
  // clears the damage so that the next frame raises the next event.
  this->Damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  // Keys go to the focus window, wherever the pointer is.
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  Visual* visual = attributes.visual;
  this->ChannelShift[0] = shiftOf(visual->red_mask);
  this->ChannelShift[1] = shiftOf(visual->green_mask);
  this->ChannelShift[2] = shiftOf(visual->blue_mask);
  // Waits until the server has handled the requests above, so that damage is being tracked and the
  // focus request is dealt with before any input is sent.
  XSync(display, False);
}

std::int64_t ViewerWindow::readEvents()
{
  if (!this->Display)
  {
    return 0;
  }
  std::int64_t frameNs = 0;
  while (XPending(this->Display) > 0)
  {
    XEvent event;
    XNextEvent(this->Display, &event);
    // Later events are still taken off the queue after the first damage event, but they no longer
    // change the time.
    if (event.type != this->DamageEventBase + XDamageNotify || frameNs)
    {
      continue;
    }
    const std::int64_t now = monotonicNanoseconds();
    // The server stamps events in milliseconds of its clock, modulo 2^32.
    const auto stamp = static_cast<std::uint32_t>(
      reinterpret_cast<const XDamageNotifyEvent&>(event).timestamp);
    const auto ours = static_cast<std::uint32_t>(now / 1000000);
    // Unsigned subtraction read as signed survives the wrap of the 32-bit stamp: ours 5 and stamp
    // 4294967290 give 11 ms behind. The frame time is then now minus 11 ms.
    const auto behind = static_cast<std::int32_t>(ours - stamp);
    // Stamped up to 10 s ago and not in the future (but for rounding): the
    // same clock.
    frameNs = behind >= -2 && behind < 10000 ? now - static_cast<std::int64_t>(behind) * 1000000
                                             : now;
  }
  // Done once, after the queue is drained. Until the damage is subtracted the server sends no
  // further event for this window, and without the flush the request could sit in Xlib's buffer
  // while the caller polls.
  if (frameNs)
  {
    XDamageSubtract(this->Display, this->Damage, None, None);
    XFlush(this->Display);
  }
  return frameNs;
}

bool ViewerWindow::eventsQueued() const
{
  return this->Display && XEventsQueued(this->Display, QueuedAlready) > 0;
}

WindowPicture ViewerWindow::picture()
{
  WindowPicture picture;
  if (!this->Window)
  {
    return picture;
  }
  // Fails with a null image when, for instance, the window is gone; the error handler lets the
  // program carry on.
  XImage* image = XGetImage(this->Display, this->Window, 0, 0, this->Size[0], this->Size[1],
    AllPlanes, ZPixmap);
  if (!image)
  {
    return picture;
  }
  // Other pixel layouts leave the picture empty, as a failed copy does.
  if (image->bits_per_pixel == 32)
  {
    picture.width = image->width;
    picture.height = image->height;
    std::copy(std::begin(this->ChannelShift), std::end(this->ChannelShift), picture.channelShift);
    picture.pixels.resize(static_cast<size_t>(image->width) * image->height);
    for (int y = 0; y < image->height; ++y)
    {
      // Rows are copied one by one because bytes_per_line may include padding that the packed
      // pixels vector has no room for.
      std::memcpy(&picture.pixels[static_cast<size_t>(y) * image->width],
        image->data + static_cast<size_t>(y) * image->bytes_per_line,
        static_cast<size_t>(image->width) * 4);
    }
  }
  XDestroyImage(image);
  return picture;
}

void ViewerWindow::tapKey(const char* keySym)
{
  const KeyCode code = XKeysymToKeycode(this->Display, XStringToKeysym(keySym));
  XTestFakeKeyEvent(this->Display, code, True, CurrentTime);
  XTestFakeKeyEvent(this->Display, code, False, CurrentTime);
  XFlush(this->Display);
}

void ViewerWindow::pressButton(int x, int y)
{
  // The pointer must arrive first, since a faked button press acts wherever the pointer is.
  this->movePointer(x, y);
  XTestFakeButtonEvent(this->Display, 1, True, CurrentTime);
  XFlush(this->Display);
}

void ViewerWindow::movePointer(int x, int y)
{
  // XTest wants positions on the screen, hence the window's origin is added.
  XTestFakeMotionEvent(this->Display, DefaultScreen(this->Display), this->Origin[0] + x,
    this->Origin[1] + y, CurrentTime);
  XFlush(this->Display);
}

void ViewerWindow::releaseButton()
{
  XTestFakeButtonEvent(this->Display, 1, False, CurrentTime);
  XFlush(this->Display);
}

void ViewerWindow::parkPointer()
{
  const int screen = DefaultScreen(this->Display);
  const int width = DisplayWidth(this->Display, screen);
  const int height = DisplayHeight(this->Display, screen);
  // The screen corner farthest from the window's centre.
  const int centre[2] = { this->Origin[0] + this->Size[0] / 2, this->Origin[1] + this->Size[1] / 2 };
  // On a 1280x1024 screen, an 800x600 window at 0, 0 has its centre at 400, 300, so the pointer
  // goes to 1279, 1023. The window must leave that corner uncovered.
  const int x = centre[0] < width / 2 ? width - 1 : 0;
  const int y = centre[1] < height / 2 ? height - 1 : 0;
  XTestFakeMotionEvent(this->Display, screen, x, y, CurrentTime);
  XFlush(this->Display);
}
}
