#ifndef PEXORA_MEASURE_MESH_FROM_POLYDATA_H
#define PEXORA_MEASURE_MESH_FROM_POLYDATA_H

#include "Figures.h"

class vtkPolyData;

namespace pexora::measure
{
// The polygons and triangle strips of a model's geometry as triangles (a
// polygon as a fan from its first point), with its points in double. Vertices
// and lines enclose nothing and are left out. Null gives an empty mesh.
Mesh meshFromPolyData(vtkPolyData* geometry);
}

#endif
