#ifndef PEXORA_BENCH_VIEWER_WINDOW_H
#define PEXORA_BENCH_VIEWER_WINDOW_H

#include <cstdint>
#include <string>
#include <vector>

// Xlib's display, without Xlib's macros in every file that includes this.
struct _XDisplay;

namespace bench
{
// What the screen showed in the window at one moment: 32-bit pixels, rows
// top down.
struct WindowPicture
{
  int width = 0;
  int height = 0;
  int channelShift[3] = { 16, 8, 0 }; // red, green, blue within a pixel
  std::vector<std::uint32_t> pixels;
};

// Pixels that differ between two pictures of the same size; all of them when
// the sizes differ.
long differingPixels(const WindowPicture& a, const WindowPicture& b);

// The share of pixels that are clearly coloured (not white, grey or black).
double colouredShare(const WindowPicture& picture);

// The benchmark's own connection to the X server: it finds the viewer's
// window by its title, sees its frames arrive (XDamage), reads its pixels
// and sends it input as a user would (XTest).
class ViewerWindow
{
public:
  ViewerWindow();
  ~ViewerWindow();
  ViewerWindow(const ViewerWindow&) = delete;
  ViewerWindow& operator=(const ViewerWindow&) = delete;

  // Empty when the display is open and has XTest and DAMAGE.
  const std::string& problem() const { return Problem; }
  int descriptor() const;

  // Looks for a viewable window with this title (WM_NAME or _NET_WM_NAME).
  // Once found, its frames are watched and it gets the keyboard focus.
  bool find(const std::string& title);
  bool found() const { return Window != 0; }

  // Handles the events that have arrived, without waiting. When the window
  // received a frame (damage) among them, returns when the first of them
  // reached the screen on CLOCK_MONOTONIC in nanoseconds, else 0. The time is
  // the server's own when its clock is this machine's monotonic clock (Xvfb
  // on the same machine: then it does not depend on when the benchmark got
  // to read the event), else the time of reading.
  std::int64_t readEvents();
  // True when events already read from the connection wait in Xlib's queue,
  // where polling the descriptor does not see them.
  bool eventsQueued() const;

  // What the window shows now; empty on failure.
  WindowPicture picture();

  // Input, sent at once. Positions are in the window's pixels.
  void tapKey(const char* keySym);
  void pressButton(int x, int y);
  void movePointer(int x, int y);
  void releaseButton();
  // Puts the pointer on the screen outside the window, where no rest names
  // a model under it.
  void parkPointer();

private:
  void watch(unsigned long window);

  std::string Problem;
  ::_XDisplay* Display = nullptr;
  unsigned long Window = 0;
  unsigned long Damage = 0;
  int DamageEventBase = 0;
  int Origin[2] = { 0, 0 };
  int Size[2] = { 0, 0 };
  int ChannelShift[3] = { 16, 8, 0 };
};
}

#endif
