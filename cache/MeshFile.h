#ifndef PEXORA_MESH_FILE_H
#define PEXORA_MESH_FILE_H

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>

namespace pexora
{
struct CanonicalMesh;

// Identifies what a mesh file was made from, in full (the geometry cache puts
// the model file's path and identity there): a reader that expects one tag
// ignores a file that carries any other. Empty for geometry passed between
// processes.
using MeshTag = std::string;

// The project's own binary form of a canonical mesh: a fixed header, a short
// note (a warning to repeat whenever the mesh is shown), the tag, then the arrays as
// they lie in memory, each 8-byte aligned, so that a reader can map the file
// and hand VTK the arrays without a copy. Written by the workers into shared
// memory or the geometry cache.
bool writeMeshFile(int fd, const CanonicalMesh& mesh, const std::string& note, const MeshTag& tag);

struct MeshFileContents
{
  vtkSmartPointer<vtkPolyData> geometry; // null when the file is unfit
  std::string note;
  std::string problem; // why the file is unfit
};

// Maps the file and checks every size and id range before VTK sees any of
// it: a damaged, truncated or foreign file gives a problem, never a crash.
// The arrays of the geometry stay mapped until VTK releases them.
MeshFileContents readMeshFile(int fd, const MeshTag& tag);
}

#endif
