#ifndef PEXORA_SIDE_BY_SIDE_WINDOW_H
#define PEXORA_SIDE_BY_SIDE_WINDOW_H

// A window of several datasets side by side (SideBySide.h) for the tests,
// and what they look at in it.

#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "SideBySide.h"
#include "TestPaths.h"
#include "TopView.h"

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pexora::test
{
using Cell = std::array<double, 4>; // xmin, ymin, xmax, ymax in window fractions

inline const std::string lKey = pexora::test::key("l", 108);
inline const std::string tKey = pexora::test::key("t", 116);
inline const std::string hKey = pexora::test::key("h", 104);
inline const std::string f12Key = pexora::test::key("F12", 0);

// A key pressed with the pointer at x in the window.
inline std::string keyAt(const std::string& keySym, int keyCode, int x)
{
  std::string events = pexora::test::key(keySym, keyCode);
  for (std::size_t at = events.find(" 400 400 "); at != std::string::npos; at = events.find(" 400 400 ", at + 1))
  {
    events.replace(at, 9, " " + std::to_string(x) + " 400 ");
  }
  return events;
}

// A turn of the camera: a left drag that starts at x in the window.
inline std::string dragAt(int x)
{
  const std::string to = std::to_string(x + 80) + " 400 0 0 0 0\n";
  return "LeftButtonPressEvent " + std::to_string(x) + " 400 0 0 0 0\nMouseMoveEvent " + to +
    "LeftButtonReleaseEvent " + to;
}

// The reference data, and the small dataset made like it, by turns.
inline std::vector<pexora::ViewerDataset> datasets(std::size_t count)
{
  std::vector<pexora::ViewerDataset> shown;
  for (std::size_t v = 0; v < count; ++v)
  {
    pexora::ViewerDataset given;
    given.dataset = pexora::builtInDataset();
    given.folder = v % 2 ? pexora::test::smallDatasetDir : ".";
    given.name = "animal " + std::to_string(v + 1);
    shown.push_back(given);
  }
  return shown;
}

// The window of several datasets, offscreen, after its first frame.
class Window
{
public:
  explicit Window(std::size_t count)
    : shown(pexora::buildSideBySide(datasets(count)))
  {
    this->shown->window->SetOffScreenRendering(1);
    pexora::showFirstFrame(*this->shown);
  }

  std::vector<std::string> play(const std::string& events)
  {
    pexora::test::ConsoleCapture console;
    pexora::playEvents(this->shown->interactor, events);
    return console.lines();
  }

  std::array<double, 3> position(std::size_t view) const
  {
    return pexora::cameraState(this->shown->views[view].renderer).position;
  }

  Cell cell(std::size_t view) const
  {
    Cell cell;
    this->shown->views[view].renderer->GetViewport(cell.data());
    return cell;
  }

  pexora::test::ScratchHome home;
  pexora::test::ConsoleCapture loading;
  std::unique_ptr<pexora::SideBySide> shown;
};

// Pixels of a cell of a frame, or of a picture of width by height, for
// which the test holds.
template <typename Pixels>
int countIn(const Pixels& pixel, int width, int height, const Cell& cell, bool (*test)(const Rgb&))
{
  int count = 0;
  for (int y = static_cast<int>(cell[1] * height); y < static_cast<int>(cell[3] * height); ++y)
  {
    for (int x = static_cast<int>(cell[0] * width); x < static_cast<int>(cell[2] * width); ++x)
    {
      count += test(pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

inline int countIn(const Frame& frame, const Cell& cell, bool (*test)(const Rgb&))
{
  return countIn([&frame](int x, int y) { return frame.pixel(x, y); }, frame.width(), frame.height(), cell, test);
}

// Pixels of a cell that differ clearly between two frames of one window.
inline int changedIn(const Frame& before, const Frame& after, const Cell& cell)
{
  int changed = 0;
  for (int y = static_cast<int>(cell[1] * before.height()); y < static_cast<int>(cell[3] * before.height()); ++y)
  {
    for (int x = static_cast<int>(cell[0] * before.width()); x < static_cast<int>(cell[2] * before.width()); ++x)
    {
      const Rgb a = before.pixel(x, y);
      const Rgb b = after.pixel(x, y);
      changed += std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) }) > 0.2 ? 1 : 0;
    }
  }
  return changed;
}

// A view shows the scene: the control volume and the barrels.
inline void expectScene(const Frame& frame, const Cell& cell, const std::string& what)
{
  EXPECT_GT(countIn(frame, cell, pexora::test::isGreen), 3000) << what;
  EXPECT_GT(countIn(frame, cell, pexora::test::isPink), 1000) << what;
}
}

#endif
