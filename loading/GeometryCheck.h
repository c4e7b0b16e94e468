#ifndef PEXORA_GEOMETRY_CHECK_H
#define PEXORA_GEOMETRY_CHECK_H

#include <string>

class vtkPolyData;

namespace pexora
{
// What makes the geometry unfit to draw, or an empty string when it is fit:
// it has points, all of them finite, and every cell refers to existing points.
// Damaged files can give the importer's output any of these faults, and the
// renderer would crash on out-of-range point ids.
std::string geometryProblem(vtkPolyData* geometry);
}

#endif
