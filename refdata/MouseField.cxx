#include "MouseField.h"

#include "BarrelField.h"
#include "DatasetFileKeys.h"
#include "DensityVolumes.h"
#include "FieldOutline.h"
#include "SurfaceChecks.h"

#include <iterator>
#include <optional>
#include <string_view>

namespace pexora
{
namespace
{
// One barrel as the lab named and filed it, with its row ('A' to 'E') and
// arc or its straddler (1 alpha to 4 delta), and its size in micrometres:
// across the rows, along the row, and the height of the column. Smaller in
// row A and towards the higher arcs. In the order they are made, which the
// random deviations follow. Row E's names ("E1-L4") do not say where the
// barrel lies, so the dataset file gives those rows and arcs.
struct MouseBarrel
{
  const char* name;
  const char* file;
  MeshFormat format;
  char row;
  int arc;
  int straddler;
  double across;
  double along;
  double height;
};

constexpr MouseBarrel mouseBarrels[] = {
  { "alpha", "alpha.ply", MeshFormat::BinaryPly, 0, 0, 1, 185, 165, 350 },
  { "Beta", "Beta.stl", MeshFormat::TextStl, 0, 0, 2, 200, 175, 355 },
  { "gamma", "gamma.obj", MeshFormat::Obj, 0, 0, 3, 210, 180, 360 },
  { "delta", "delta.obj", MeshFormat::Obj, 0, 0, 4, 220, 185, 360 },
  { "SSp-bfd-A1", "SSp-bfd-A1.obj", MeshFormat::Obj, 'A', 1, 0, 165, 145, 320 },
  { "SSp-bfd-A2", "SSp-bfd-A2.obj", MeshFormat::Obj, 'A', 2, 0, 160, 140, 315 },
  { "SSp-bfd-A3", "SSp-bfd-A3.obj", MeshFormat::Obj, 'A', 3, 0, 150, 135, 305 },
  { "SSp-bfd-B1", "SSp-bfd-B1.obj", MeshFormat::Obj, 'B', 1, 0, 195, 170, 345 },
  { "SSp-bfd-B2", "SSp-bfd-B2.obj", MeshFormat::Obj, 'B', 2, 0, 190, 165, 340 },
  { "SSp-bfd-B3", "SSp-bfd-B3.obj", MeshFormat::Obj, 'B', 3, 0, 180, 160, 330 },
  { "SSp-bfd-B4", "SSp-bfd-B4.obj", MeshFormat::Obj, 'B', 4, 0, 170, 150, 320 },
  { "SSp-bfd-C1", "SSp-bfd-C1.obj", MeshFormat::Obj, 'C', 1, 0, 210, 180, 355 },
  { "SSp-bfd-C2", "SSp-bfd-C2.obj", MeshFormat::Obj, 'C', 2, 0, 205, 175, 350 },
  { "SSp-bfd-C3", "SSp-bfd-C3.obj", MeshFormat::Obj, 'C', 3, 0, 195, 170, 345 },
  { "SSp-bfd-C4", "SSp-bfd-C4.obj", MeshFormat::Obj, 'C', 4, 0, 185, 160, 335 },
  { "SSp-bfd-C5", "SSp-bfd-C5.obj", MeshFormat::Obj, 'C', 5, 0, 175, 150, 325 },
  { "SSp-bfd-C6", "SSp-bfd-C6.obj", MeshFormat::Obj, 'C', 6, 0, 160, 140, 315 },
  { "Barrel_D1", "Barrel_D1.stl", MeshFormat::BinaryStl, 'D', 1, 0, 220, 185, 360 },
  { "Barrel_D2", "Barrel_D2.stl", MeshFormat::BinaryStl, 'D', 2, 0, 215, 180, 355 },
  { "Barrel_D3", "Barrel_D3.stl", MeshFormat::BinaryStl, 'D', 3, 0, 205, 175, 350 },
  { "Barrel_D4", "Barrel_D4.stl", MeshFormat::BinaryStl, 'D', 4, 0, 195, 165, 340 },
  { "Barrel_D5", "Barrel_D5.stl", MeshFormat::BinaryStl, 'D', 5, 0, 185, 155, 330 },
  { "Barrel_D6", "Barrel_D6.stl", MeshFormat::BinaryStl, 'D', 6, 0, 175, 150, 320 },
  { "Barrel_D7", "Barrel_D7.stl", MeshFormat::BinaryStl, 'D', 7, 0, 165, 140, 315 },
  { "Barrel_D8", "Barrel_D8.stl", MeshFormat::BinaryStl, 'D', 8, 0, 155, 135, 305 },
  { "E1-L4", "e1.ply", MeshFormat::TextPly, 'E', 1, 0, 235, 190, 365 },
  { "E2-L4", "e2.ply", MeshFormat::TextPly, 'E', 2, 0, 225, 185, 360 },
  { "E3-L4", "e3.ply", MeshFormat::TextPly, 'E', 3, 0, 215, 180, 355 },
  { "E4-L4", "e4.ply", MeshFormat::TextPly, 'E', 4, 0, 205, 170, 345 },
  { "E5-L4", "e5.ply", MeshFormat::TextPly, 'E', 5, 0, 190, 160, 335 },
  { "E6-L4", "e6.ply", MeshFormat::TextPly, 'E', 6, 0, 180, 150, 325 },
  { "E7-L4", "e7.ply", MeshFormat::TextPly, 'E', 7, 0, 170, 145, 315 },
  { "E8-L4", "e8.ply", MeshFormat::TextPly, 'E', 8, 0, 160, 140, 305 },
};

// The rows run side by side with the arcs counting along them away from the
// straddlers, which stand just before arc 1, half-way between two rows.
// Each row starts a little further along than the one before, so that the
// arcs lean as in the animal. Around the origin, layer IV about half a
// millimetre deep.
constexpr double straddlerArc = -0.05;
constexpr FieldLayout mouseLayout = {
  { 240.0, 42.0 },   // arc step
  { 95.0, -258.0 },  // row step
  { 2.0, 1.0 },      // C1
  { -600.0, 0.0 },   // its centre
  -480.0,            // layer IV's middle
  5.0,               // rise per arc
  -4.0,              // rise per row
  8.0,               // sample spacing
  25.0,              // sample margin
  120.0,             // bump size
  0x30f1e1d5,        // seed
};
// Layer IV's top and bottom, and the thinnest septum.
constexpr FieldBounds mouseBounds = { -200.0, -800.0, 20.0 };

// Like the reference data's volumes, scaled to the smaller barrels.
constexpr VolumeRecipe mouseVolumes[] = {
  { "trimmed.stl", "Barrel_D2 Barrel_D3 E2-L4 E3-L4", { 60.0, -35.0, -35.0 }, 120.0, -490.0, 100.0, 6000,
    { 1.0, 0.0, 0.0 }, 0x7213ed },
  { "GFP.ply", "SSp-bfd-C1 SSp-bfd-C2 SSp-bfd-C3 Barrel_D1 Barrel_D2 Barrel_D3", { 0.0, 0.0, 0.0 },
    150.0, -490.0, 120.0, 10000, { 0.0, 1.0, 0.0 }, 0x6f9 },
};
// Kernel deviation, edge softness, column depth jitter and splat spacing.
constexpr DensityStyle mouseDensity = { 30.0, 24.0, 12.0, 15.0 };

// A slab under the barrels, a little wider than the field.
constexpr double outlineReach = 180.0;
constexpr double outlineBottom = -760.0;
constexpr double outlineTop = -730.0;
constexpr int outlineSides = 72;

struct OtherModel
{
  const char* name;
  const char* file;
  MeshFormat format;
  DatasetRole role;
  // The role's when not given.
  std::optional<Colour> colour;
};

// The volumes in the order of mouseVolumes, then the outline.
constexpr OtherModel otherModels[] = {
  { "trimmed", "trimmed.stl", MeshFormat::BinaryStl, DatasetRole::Deprived, std::nullopt },
  { "GFP", "GFP.ply", MeshFormat::BinaryPly, DatasetRole::Control, std::nullopt },
  { "outline", "outline.obj", MeshFormat::Obj, DatasetRole::Context, Colour{ 0.55f, 0.6f, 0.75f } },
};

// The volumes are written to the files the dataset names.
constexpr bool volumesMatchTheirModels()
{
  for (std::size_t v = 0; v < std::size(mouseVolumes); ++v)
  {
    if (std::string_view(mouseVolumes[v].fileName) != otherModels[v].file)
    {
      return false;
    }
  }
  return std::size(otherModels) == std::size(mouseVolumes) + 1;
}
static_assert(volumesMatchTheirModels(), "each volume needs its model, and the outline comes last");

constexpr double millimetre = 1000.0;

FieldPlace placeOf(const MouseBarrel& barrel)
{
  if (barrel.row != 0)
  {
    return { static_cast<double>(barrel.row - 'A'), static_cast<double>(barrel.arc) };
  }
  return { barrel.straddler - 0.5, straddlerArc };
}

// In the role's colour and opacity unless given, as the dataset file reads it.
DatasetModel modelOf(const char* name, const char* file, DatasetRole role)
{
  DatasetModel model;
  model.name = name;
  model.file = file;
  model.role = role;
  model.colour = roleSpelling(role).colour;
  model.opacity = roleSpelling(role).opacity;
  return model;
}

DatasetModel barrelModel(const MouseBarrel& barrel)
{
  DatasetModel model = modelOf(barrel.name, barrel.file, DatasetRole::Barrel);
  model.row = barrel.row;
  model.arc = barrel.arc;
  model.straddler = barrel.straddler;
  return model;
}

DatasetModel otherModel(const OtherModel& other)
{
  DatasetModel model = modelOf(other.name, other.file, other.role);
  model.colour = other.colour.value_or(model.colour);
  return model;
}
}

bool makeMouseField(long volumeTriangles, std::uint64_t variant, MouseField& field)
{
  field.dataset.animal = "mouse-01";
  field.dataset.group = "synthetic";
  field.dataset.micrometresPerUnit = millimetre;

  std::vector<BarrelPlan> plans;
  for (const MouseBarrel& barrel : mouseBarrels)
  {
    plans.push_back(
      { barrel.name, barrel.file, placeOf(barrel), barrel.across, barrel.along, barrel.height });
    field.dataset.models.push_back(barrelModel(barrel));
  }
  const std::vector<Barrel> barrels = makeBarrels(plans, mouseLayout);
  if (!isWellSeparated(barrels, mouseBounds))
  {
    return false;
  }
  for (std::size_t b = 0; b < barrels.size(); ++b)
  {
    field.files.push_back({ mouseBarrels[b].format, barrels[b].surface });
  }

  std::vector<DensityVolume> volumes;
  if (!makeVolumes(barrels, { std::begin(mouseVolumes), std::end(mouseVolumes) }, mouseDensity,
        volumeTriangles, volumes, variant))
  {
    return false;
  }
  for (std::size_t v = 0; v < volumes.size(); ++v)
  {
    field.files.push_back({ otherModels[v].format, volumes[v].surface });
  }
  field.files.push_back({ otherModels[volumes.size()].format,
    fieldOutline(barrels, outlineReach, outlineBottom, outlineTop, outlineSides) });
  for (const OtherModel& other : otherModels)
  {
    field.dataset.models.push_back(otherModel(other));
  }
  return true;
}
}
