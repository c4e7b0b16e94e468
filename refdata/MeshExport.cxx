/*
 * Writes one surface as an OBJ, STL or PLY file through VTK's writers. writeMeshFile clears the
 * path, makes a scaled copy of the surface and hands it to the writer for its format. Success is
 * then judged by the file on disk alone.
 */
#include "MeshExport.h"

#include <vtkNew.h>
#include <vtkOBJWriter.h>
#include <vtkPLYWriter.h>
#include <vtkPolyData.h>
#include <vtkSTLWriter.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace pexora
{
namespace
{
// Scales about the origin into a new surface, so the caller's keeps its units: at 0.001 a z of
// -480 becomes -0.48.
vtkSmartPointer<vtkPolyData> scaled(vtkPolyData* surface, double scale)
{
  vtkNew<vtkTransform> scaling;
  scaling->Scale(scale, scale, scale);
  vtkNew<vtkTransformPolyDataFilter> transform;
  transform->SetInputData(surface);
  transform->SetTransform(scaling);
  transform->Update();
  // The smart pointer holds the output beyond the end of the filter that made it.
  vtkSmartPointer<vtkPolyData> result = transform->GetOutput();
  return result;
}

// VTK's writers report a failure on VTK's own output window and not all of
// them through their error code: a file that is not there afterwards, or is
// empty, failed too.
bool written(const std::string& path)
{
  std::error_code error;
  // On an error file_size returns the largest uintmax_t, which passes the test for > 0, so the
  // error code has to be looked at as well, and after the call that sets it.
  return std::filesystem::file_size(path, error) > 0 && !error;
}

void writeStl(vtkPolyData* surface, bool binary, const std::string& path)
{
  vtkNew<vtkSTLWriter> writer;
  writer->SetInputData(surface);
  writer->SetFileName(path.c_str());
  writer->SetHeader(std::filesystem::path(path).stem().string().c_str());
  if (binary)
  {
    writer->SetFileTypeToBinary();
  }
  else
  {
    writer->SetFileTypeToASCII();
  }
  writer->Write();
}

void writePly(vtkPolyData* surface, bool binary, const std::string& path)
{
  vtkNew<vtkPLYWriter> writer;
  writer->SetInputData(surface);
  writer->SetFileName(path.c_str());
  if (binary)
  {
    writer->SetFileTypeToBinary();
    // Fixed, so that the file's byte order does not depend on the machine.
    writer->SetDataByteOrderToLittleEndian();
  }
  else
  {
    writer->SetFileTypeToASCII();
  }
  writer->Write();
}

void writeObj(vtkPolyData* surface, const std::string& path)
{
  vtkNew<vtkOBJWriter> writer;
  writer->SetInputData(surface);
  writer->SetFileName(path.c_str());
  writer->Write();
}
}

bool writeMeshFile(vtkPolyData* surface, MeshFormat format, double scale, const std::string& path)
{
  std::error_code error;
  // Without this a file left by an earlier run would pass written() even when the writer failed.
  // That there is none yet is no error.
  std::filesystem::remove(path, error);
  vtkSmartPointer<vtkPolyData> mesh = scaled(surface, scale);
  switch (format)
  {
    case MeshFormat::Obj:
      writeObj(mesh, path);
      break;
    case MeshFormat::BinaryStl:
    case MeshFormat::TextStl:
      writeStl(mesh, format == MeshFormat::BinaryStl, path);
      break;
    case MeshFormat::BinaryPly:
    case MeshFormat::TextPly:
      writePly(mesh, format == MeshFormat::BinaryPly, path);
      break;
  }
  if (!written(path))
  {
    std::cerr << "PexoraRefData: cannot write " << path << "\n";
    return false;
  }
  return true;
}
}
