#include "MeshReaders.h"

#include "MappedFile.h"
#include "MeshHeaders.h"
#include "PlainObj.h"
#include "ReaderReport.h"

#include <vtkAppendPolyData.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkDataObjectTreeIterator.h>
#include <vtkGLTFReader.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkOBJReader.h>
#include <vtkPLYReader.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSTLReader.h>
#include <vtkSmartPointer.h>
#include <vtkXMLPolyDataReader.h>

#include <cmath>

namespace pexora
{
namespace
{
// Coordinates beyond this are a damaged file or a unit gone wrong, in any unit.
constexpr double farthest = 1e9;

// The first error a reader reports, which VTK then does not print.
void keepFirstError(vtkObject*, unsigned long, void* clientData, void* callData)
{
  auto* first = static_cast<std::string*>(clientData);
  if (first->empty() && callData)
  {
    *first = readerReport(static_cast<const char*>(callData));
    if (first->empty())
    {
      *first = "an error";
    }
  }
}

// Runs `reader` with its errors kept in `error`; its output, or null.
template <typename Reader>
vtkSmartPointer<vtkDataObject> run(Reader* reader, const std::string& fileName, std::string& error)
{
  vtkNew<vtkCallbackCommand> observer;
  observer->SetCallback(keepFirstError);
  observer->SetClientData(&error);
  reader->AddObserver(vtkCommand::ErrorEvent, observer);
  reader->SetFileName(fileName.c_str());
  reader->Update();
  return reader->GetOutputDataObject(0);
}

// Every mesh of the scene as one, each already moved by its nodes.
vtkSmartPointer<vtkPolyData> flattened(vtkMultiBlockDataSet* scene)
{
  if (!scene)
  {
    return vtkSmartPointer<vtkPolyData>::New();
  }
  vtkNew<vtkAppendPolyData> append;
  auto leaves = vtkSmartPointer<vtkDataObjectTreeIterator>::Take(scene->NewTreeIterator());
  int meshes = 0;
  for (leaves->InitTraversal(); !leaves->IsDoneWithTraversal(); leaves->GoToNextItem())
  {
    if (auto* mesh = vtkPolyData::SafeDownCast(leaves->GetCurrentDataObject()))
    {
      append->AddInputData(mesh);
      ++meshes;
    }
  }
  if (meshes == 0)
  {
    return vtkSmartPointer<vtkPolyData>::New();
  }
  append->Update();
  return append->GetOutput();
}

// `plain`: the file read already by a reader of the project's own.
vtkSmartPointer<vtkPolyData> readWithVtk(const std::string& fileName, MeshFormat format,
  vtkSmartPointer<vtkPolyData> plain, std::string& error)
{
  switch (format)
  {
    case MeshFormat::Obj:
    {
      if (plain)
      {
        return plain;
      }
      vtkNew<vtkOBJReader> reader;
      return vtkPolyData::SafeDownCast(run(reader.Get(), fileName, error));
    }
    case MeshFormat::StlAscii:
    case MeshFormat::StlBinary:
    {
      vtkNew<vtkSTLReader> reader;
      // Shared corners as one point; a triangle left with two in one place is dropped.
      reader->MergingOn();
      return vtkPolyData::SafeDownCast(run(reader.Get(), fileName, error));
    }
    case MeshFormat::Ply:
    {
      vtkNew<vtkPLYReader> reader;
      return vtkPolyData::SafeDownCast(run(reader.Get(), fileName, error));
    }
    case MeshFormat::Vtp:
    {
      vtkNew<vtkXMLPolyDataReader> reader;
      return vtkPolyData::SafeDownCast(run(reader.Get(), fileName, error));
    }
    case MeshFormat::Gltf:
    case MeshFormat::Glb:
    {
      vtkNew<vtkGLTFReader> reader;
      auto scene = run(reader.Get(), fileName, error);
      return error.empty() ? flattened(vtkMultiBlockDataSet::SafeDownCast(scene)) : nullptr;
    }
    default:
      return nullptr;
  }
}

// A report as a reason, which names the file already: "error reading file
// <name> at line 7" becomes "error reading at line 7".
std::string withoutFileName(std::string report, const std::string& fileName)
{
  for (const std::string& named : { " from file " + fileName, "file " + fileName + " ", fileName })
  {
    const std::size_t at = report.find(named);
    if (at != std::string::npos)
    {
      return report.replace(at, named.size(), named == fileName ? "the file" : "");
    }
  }
  return report;
}

// Why the points cannot be shown: a model with holes where its damaged
// points were would look whole and be wrong.
std::string pointsProblem(vtkPoints* points)
{
  const vtkIdType count = points ? points->GetNumberOfPoints() : 0;
  vtkIdType notFinite = 0, far = 0;
  for (vtkIdType i = 0; i < count; ++i)
  {
    double xyz[3];
    points->GetPoint(i, xyz);
    bool finite = true, near = true;
    for (const double c : xyz)
    {
      finite = finite && std::isfinite(static_cast<float>(c));
      near = near && std::fabs(c) <= farthest;
    }
    notFinite += finite ? 0 : 1;
    far += finite && !near ? 1 : 0;
  }
  const std::string of = " of its " + std::to_string(count) + " points ";
  if (notFinite > 0)
  {
    return std::to_string(notFinite) + of + (notFinite == 1 ? "is not a finite number" : "are not finite numbers");
  }
  if (far > 0)
  {
    return std::to_string(far) + of + (far == 1 ? "lies" : "lie") + " farther than 1e9 from the origin";
  }
  return {};
}
}

MeshFileGeometry readMeshFile(
  const std::string& fileName, MeshFormat format, const std::function<std::string()>& printed)
{
  MeshFileGeometry read;
  vtkSmartPointer<vtkPolyData> plain;
  {
    const std::shared_ptr<const MappedFile> file = MappedFile::open(fileName);
    if (!file)
    {
      read.reason = "it cannot be opened, or it is empty";
      return read;
    }
    // A plain OBJ file has three finite numbers on every vertex line: the
    // check of its header is the plain reader's own.
    if (format == MeshFormat::Obj)
    {
      plain = readPlainObj(file->text());
    }
    read.reason = plain ? std::string() : headerProblem(format, file->text());
    if (!read.reason.empty())
    {
      return read;
    }
  }
  std::string error;
  vtkSmartPointer<vtkPolyData> geometry = readWithVtk(fileName, format, plain, error);
  const std::string reader = readerName(format);
  if (!error.empty())
  {
    read.reason = reader + " reported: " + withoutFileName(error, fileName);
    return read;
  }
  if (!geometry || geometry->GetNumberOfPoints() == 0)
  {
    const std::string said = readerReport(printed());
    read.reason = said.empty() ? "it holds no triangles" : reader + " reported: " + withoutFileName(said, fileName);
    return read;
  }
  read.reason = pointsProblem(geometry->GetPoints());
  if (!read.reason.empty())
  {
    return read;
  }
  read.mesh = canonicalMesh(geometry, &read.losses);
  if (read.mesh.polys.count() == 0)
  {
    read.reason = read.mesh.drawable() ? "it holds no triangles, only points or lines"
      : read.losses.cells > 0          ? "it holds no triangles: every face is damaged"
                                       : "it holds no triangles";
    read.mesh = CanonicalMesh();
  }
  return read;
}
}
