#ifndef PEXORA_PLAIN_OBJ_H
#define PEXORA_PLAIN_OBJ_H

#include <vtkSmartPointer.h>

#include <string_view>

class vtkPolyData;

namespace pexora
{
// A Wavefront OBJ file of the plain kind exporters write (vertices, faces
// by their vertices' numbers, maybe one normal per vertex under the same
// number; objects, groups, smoothing and materials named), read without VTK's
// OBJ reader, which takes several times as long: the same points, faces and
// normals as it gives. Null for every file with anything else (texture
// coordinates, lines, points, negative or unknown numbers, a normal under
// another number): VTK's reader then reads it.
vtkSmartPointer<vtkPolyData> readPlainObj(std::string_view text);
}

#endif
