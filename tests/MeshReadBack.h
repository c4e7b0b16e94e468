#ifndef PEXORA_MESH_READ_BACK_H
#define PEXORA_MESH_READ_BACK_H

// Mesh files read back with VTK's own readers, and what a test asks of a
// surface read so: closed, and every point a number.

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkOBJReader.h>
#include <vtkPLYReader.h>
#include <vtkPolyData.h>
#include <vtkSTLReader.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Edges that belong to a single face: none on a closed surface.
inline std::size_t openEdges(vtkPolyData* mesh)
{
  std::vector<std::uint64_t> edges;
  auto faces = vtk::TakeSmartPointer(mesh->GetPolys()->NewIterator());
  for (faces->GoToFirstCell(); !faces->IsDoneWithTraversal(); faces->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    faces->GetCurrentCell(size, ids);
    for (vtkIdType i = 0; i < size; ++i)
    {
      const auto a = static_cast<std::uint64_t>(ids[i]);
      const auto b = static_cast<std::uint64_t>(ids[(i + 1) % size]);
      edges.push_back(std::min(a, b) << 32 | std::max(a, b));
    }
  }
  std::sort(edges.begin(), edges.end());
  std::size_t open = 0;
  for (std::size_t i = 0; i < edges.size();)
  {
    const std::size_t j = static_cast<std::size_t>(
      std::upper_bound(edges.begin() + i, edges.end(), edges[i]) - edges.begin());
    open += j - i == 1 ? 1 : 0;
    i = j;
  }
  return open;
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
