#ifndef PEXORA_SCENE_LAYOUT_H
#define PEXORA_SCENE_LAYOUT_H

// What the scene places around the models, in the files' coordinates: the
// labels of two corner barrels, the axes and the start camera.

#include <array>

namespace pexora
{
struct LabelRow
{
  const char* text;
  double position[3];
  double scale;
};

// Built "E3" first, then "C1"; the renderer gets "C1" first.
constexpr std::array<LabelRow, 2> labelTable = { {
  { "E3", { 761, -415, -650 }, 100 },
  { "C1", { -800, 377, -650 }, 100 },
} };

constexpr double axesOrigin[3] = { 0, 0, -700 };

constexpr double cameraFocalPoint[3] = { 0, 0, -1100 };
constexpr double cameraPosition[3] = { 5000, 0, -1100 };
constexpr double cameraViewUp[3] = { 0, 0, 1 };
}

#endif
