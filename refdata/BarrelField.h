#ifndef PEXORA_BARREL_FIELD_H
#define PEXORA_BARREL_FIELD_H

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pexora
{
// One barrel of layer IV: a closed surface in world coordinates (micrometres).
struct Barrel
{
  std::string name; // "C1", "BE", ...
  std::string file; // as the model table names it
  double centre[3];
  vtkSmartPointer<vtkPolyData> surface;
};

// A barrel's place in its field: rows counted from 0 across the field, arcs
// along the row from 1; a straddler sits between two rows, before arc 1.
struct FieldPlace
{
  double row;
  double arc;
};

// One barrel to make, its size in micrometres: across the rows, along the
// row, and the height of the column.
struct BarrelPlan
{
  std::string name;
  std::string file;
  FieldPlace place;
  double across;
  double along;
  double height;
};

// Where a field's barrels stand and how finely their columns are drawn, in
// micrometres.
struct FieldLayout
{
  // One step along a row (to the next arc) and one across (to the next row).
  double arcStep[2];
  double rowStep[2];
  // One place and the centre it has; the others follow by the steps.
  FieldPlace anchor;
  double anchorCentre[2];
  // Layer IV's middle, and how it rises with the arcs and the rows.
  double layerMiddle;
  double risePerArc;
  double risePerRow;
  double sampleSpacing;
  // Room around the column for the bumps and the tilt.
  double sampleMargin;
  // The size of the bumps on the walls.
  double bumpSize;
  std::uint64_t seed;
};

// The plans' barrels, in their order, which the random deviations follow:
// another order gives other surfaces.
std::vector<Barrel> makeBarrels(const std::vector<BarrelPlan>& plans, const FieldLayout& layout);

// The barrels of the model table (rows B to E, arcs 1 to 4 and the
// straddlers beta, gamma and delta), placed so that C1 and E3 lie under the
// viewer's labels.
std::vector<Barrel> makeBarrelField();
}

#endif
