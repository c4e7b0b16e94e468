#ifndef PEXORA_SCENE_TABLES_H
#define PEXORA_SCENE_TABLES_H

// The built-in scene: every file name, colour, position and size the viewer
// uses. Paths are relative to the working directory.

#include <array>

namespace pexora
{

struct BarrelRow
{
  const char* file;
  float opacity;
};

// Rows C, D and E are opaque; row B and the straddlers are see-through.
constexpr std::array<BarrelRow, 19> barrelTable = { {
  { "vrmlData/BarrelC1.vrml", 1.0f },
  { "vrmlData/BarrelC2.vrml", 1.0f },
  { "vrmlData/BarrelC3.vrml", 1.0f },
  { "vrmlData/BarrelC4.vrml", 1.0f },
  { "vrmlData/BarrelD1.vrml", 1.0f },
  { "vrmlData/BarrelD2.vrml", 1.0f },
  { "vrmlData/BarrelD3.vrml", 1.0f },
  { "vrmlData/BarrelD4.vrml", 1.0f },
  { "vrmlData/BarrelE1.vrml", 1.0f },
  { "vrmlData/BarrelE2.vrml", 1.0f },
  { "vrmlData/BarrelE3.vrml", 1.0f },
  { "vrmlData/BarrelE4.vrml", 1.0f },
  { "vrmlData/BarrelB1.vrml", 0.6f },
  { "vrmlData/BarrelB2.vrml", 0.6f },
  { "vrmlData/BarrelB3.vrml", 0.6f },
  { "vrmlData/BarrelB4.vrml", 0.6f },
  { "vrmlData/BarrelDE.vrml", 0.6f },
  { "vrmlData/BarrelGA.vrml", 0.6f },
  { "vrmlData/BarrelBE.vrml", 0.6f },
} };

// Single precision on purpose: 0.7 reaches VTK as 0.699999988079071.
constexpr float barrelColor[3] = { 1.0f, 0.7f, 0.7f };

struct VolumeRow
{
  const char* file;
  double color[3];
  double opacity;
  double zOffset;
};

constexpr VolumeRow deprivedVolume = { "vrmlData/deprivedHighresVolNormPer60.vrml",
  { 1, 0, 0 }, 0.0, 0.0 };
constexpr VolumeRow controlVolume = { "vrmlData/controlHighresVolNormPer60.vrml",
  { 0, 1, 0 }, 1.0, 1.0 };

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

constexpr const char* creditText =
  "Pexora\n"
  "by the Pexora developers\n"
  "(c) the Pexora developers and their institute";
constexpr int creditPosition[2] = { 90, 50 };
constexpr int creditFontSize = 60;

constexpr int windowSize[2] = { 800, 800 };
constexpr const char* windowName = "Pexora";

constexpr double cameraFocalPoint[3] = { 0, 0, -1100 };
constexpr double cameraPosition[3] = { 5000, 0, -1100 };
constexpr double cameraViewUp[3] = { 0, 0, 1 };

}

#endif
