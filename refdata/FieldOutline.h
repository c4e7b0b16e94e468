#ifndef PEXORA_FIELD_OUTLINE_H
#define PEXORA_FIELD_OUTLINE_H

#include "BarrelField.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <vector>

namespace pexora
{
// A flat slab from `bottom` to `top` whose outline runs `reach` outside the
// barrels' centres as seen from above (their convex hull, rounded), drawn
// with `sides` sides: 4 * sides closed triangles facing outwards.
vtkSmartPointer<vtkPolyData> fieldOutline(
  const std::vector<Barrel>& field, double reach, double bottom, double top, int sides);
}

#endif
