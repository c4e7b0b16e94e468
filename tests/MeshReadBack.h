#ifndef PEXORA_MESH_READ_BACK_H
#define PEXORA_MESH_READ_BACK_H

// Mesh files read back with VTK's own readers, and what a test asks of a
// surface read so: closed, and every point a number.

#include "MeshFromPolyData.h"
#include "SurfaceFigures.h"

#include <vtkNew.h>
#include <vtkOBJReader.h>
#include <vtkPLYReader.h>
#include <vtkPolyData.h>
#include <vtkSTLReader.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace pexora::test
{
template <typename Reader>
vtkSmartPointer<vtkPolyData> readWith(const std::string& path)
{
  vtkNew<Reader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  vtkSmartPointer<vtkPolyData> mesh = reader->GetOutput();
  return mesh;
}

// By the file's ending: .obj, .stl or .ply; null for another.
inline vtkSmartPointer<vtkPolyData> readMesh(const std::filesystem::path& path)
{
  const std::string extension = path.extension().string();
  if (extension == ".obj")
  {
    return readWith<vtkOBJReader>(path.string());
  }
  if (extension == ".stl")
  {
    return readWith<vtkSTLReader>(path.string());
  }
  if (extension == ".ply")
  {
    return readWith<vtkPLYReader>(path.string());
  }
  return nullptr;
}

// Edges that belong to a single face, counted as the figures count them:
// none on a closed surface.
inline std::size_t openEdges(vtkPolyData* mesh)
{
  const pexora::measure::ModelFigures figures =
    pexora::measure::surfaceFigures({ "", pexora::measure::meshFromPolyData(mesh) });
  return static_cast<std::size_t>(figures.openEdges);
}

inline bool allFinite(vtkPolyData* mesh)
{
  for (vtkIdType i = 0; i < mesh->GetNumberOfPoints(); ++i)
  {
    double point[3];
    mesh->GetPoint(i, point);
    if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2]))
    {
      return false;
    }
  }
  return true;
}
}

#endif
