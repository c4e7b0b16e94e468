#ifndef PEXORA_MODEL_TABLE_H
#define PEXORA_MODEL_TABLE_H

// The dataset's 21 models: the nineteen barrels of the barrel field and the
// deprived and control volumes. Everything that names, reads, draws or
// measures a model takes it from this one table.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace pexora
{
enum class ModelRole
{
  Barrel,
  Volume,
};

struct Rgb
{
  float red;
  float green;
  float blue;
};

// Single precision on purpose: 0.7 reaches VTK as 0.699999988079071.
constexpr Rgb barrelColor = { 1.0f, 0.7f, 0.7f };

struct Model
{
  // As the pointer, the figures and the CSV table name it.
  const char* name;
  // A barrel's row, 'B' to 'E', and its arc within the row from 1; the
  // straddlers between the rows and the volumes have neither (0).
  char row;
  int arc;
  ModelRole role;
  // Within the dataset's model folder (see DatasetFolder.h).
  const char* file;
  Rgb color;
  // At the start: the display modes change the volumes' (DisplayModeTable.h).
  float opacity;
  // Along z, in the files' units: the control volume is drawn raised.
  double zOffset;
};

// In the order the files are read, drawn and measured. Rows C, D and E are
// opaque; row B and the straddlers are see-through.
constexpr std::array<Model, 21> modelTable = { {
  { "C1", 'C', 1, ModelRole::Barrel, "BarrelC1.vrml", barrelColor, 1.0f, 0.0 },
  { "C2", 'C', 2, ModelRole::Barrel, "BarrelC2.vrml", barrelColor, 1.0f, 0.0 },
  { "C3", 'C', 3, ModelRole::Barrel, "BarrelC3.vrml", barrelColor, 1.0f, 0.0 },
  { "C4", 'C', 4, ModelRole::Barrel, "BarrelC4.vrml", barrelColor, 1.0f, 0.0 },
  { "D1", 'D', 1, ModelRole::Barrel, "BarrelD1.vrml", barrelColor, 1.0f, 0.0 },
  { "D2", 'D', 2, ModelRole::Barrel, "BarrelD2.vrml", barrelColor, 1.0f, 0.0 },
  { "D3", 'D', 3, ModelRole::Barrel, "BarrelD3.vrml", barrelColor, 1.0f, 0.0 },
  { "D4", 'D', 4, ModelRole::Barrel, "BarrelD4.vrml", barrelColor, 1.0f, 0.0 },
  { "E1", 'E', 1, ModelRole::Barrel, "BarrelE1.vrml", barrelColor, 1.0f, 0.0 },
  { "E2", 'E', 2, ModelRole::Barrel, "BarrelE2.vrml", barrelColor, 1.0f, 0.0 },
  { "E3", 'E', 3, ModelRole::Barrel, "BarrelE3.vrml", barrelColor, 1.0f, 0.0 },
  { "E4", 'E', 4, ModelRole::Barrel, "BarrelE4.vrml", barrelColor, 1.0f, 0.0 },
  { "B1", 'B', 1, ModelRole::Barrel, "BarrelB1.vrml", barrelColor, 0.6f, 0.0 },
  { "B2", 'B', 2, ModelRole::Barrel, "BarrelB2.vrml", barrelColor, 0.6f, 0.0 },
  { "B3", 'B', 3, ModelRole::Barrel, "BarrelB3.vrml", barrelColor, 0.6f, 0.0 },
  { "B4", 'B', 4, ModelRole::Barrel, "BarrelB4.vrml", barrelColor, 0.6f, 0.0 },
  { "DE", 0, 0, ModelRole::Barrel, "BarrelDE.vrml", barrelColor, 0.6f, 0.0 },
  { "GA", 0, 0, ModelRole::Barrel, "BarrelGA.vrml", barrelColor, 0.6f, 0.0 },
  { "BE", 0, 0, ModelRole::Barrel, "BarrelBE.vrml", barrelColor, 0.6f, 0.0 },
  { "deprived", 0, 0, ModelRole::Volume, "deprivedHighresVolNormPer60.vrml", { 1, 0, 0 }, 0.0f, 0.0 },
  { "control", 0, 0, ModelRole::Volume, "controlHighresVolNormPer60.vrml", { 0, 1, 0 }, 1.0f, 1.0 },
} };

// The row of the table that holds a name, or the table's size for none.
constexpr std::size_t modelIndex(std::string_view name)
{
  std::size_t index = 0;
  while (index < modelTable.size() && name != modelTable[index].name)
  {
    ++index;
  }
  return index;
}

// The display modes, the legend and the figures treat the two volumes
// each in its own way.
constexpr std::size_t deprivedIndex = modelIndex("deprived");
constexpr std::size_t controlIndex = modelIndex("control");
static_assert(deprivedIndex < modelTable.size() && controlIndex < modelTable.size());

// How many barrels lead the table.
constexpr std::size_t barrelCount()
{
  std::size_t count = 0;
  while (count < modelTable.size() && modelTable[count].role == ModelRole::Barrel)
  {
    ++count;
  }
  return count;
}
// The barrels first, then the two volumes: a barrel's place among the
// barrels is its row of the table.
static_assert(barrelCount() + 2 == modelTable.size());

// The barrels of each row, rows from B to E, each from arc 1 on: rows of
// the table.
std::vector<std::vector<std::size_t>> barrelRows();
}

#endif
