#include "MeshReaders.h"

#include "MappedFile.h"
#include "MeshHeaders.h"
#include "PlainObj.h"
#include "ReaderReport.h"

#include <vtkAppendPolyData.h>
#include <vtkCallbackCommand.h>
#include <vtkCellArray.h>
#include <vtkCommand.h>
#include <vtkDataObjectTreeIterator.h>
#include <vtkFloatArray.h>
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

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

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
  vtkNew<vtkAppendPolyData> append;
  auto leaves = vtkSmartPointer<vtkDataObjectTreeIterator>::Take(scene ? scene->NewTreeIterator() : nullptr);
  int meshes = 0;
  for (leaves && (leaves->InitTraversal(), true); leaves && !leaves->IsDoneWithTraversal(); leaves->GoToNextItem())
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

// STL repeats a corner for every triangle that has it: corners at the same
// place become one point, numbered in the order they first come, and a
// triangle left with two corners in one place is dropped, as vtkSTLReader's
// merging does, in one pass over an open hash table of the places rather
// than through its point locator, which takes several times as long.
// Every bit of a place reaches the low bits the table uses: round
// coordinates end in zero bits.
std::uint64_t placeHash(const std::uint32_t* bits)
{
  std::uint64_t h = bits[0] * 0x9E3779B97F4A7C15ull ^ bits[1] * 0xC2B2AE3D27D4EB4Full ^
    bits[2] * 0x165667B19E3779F9ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

vtkSmartPointer<vtkPolyData> mergedCorners(vtkPolyData* corners)
{
  vtkPoints* in = corners ? corners->GetPoints() : nullptr;
  if (!in || in->GetNumberOfPoints() == 0)
  {
    return corners;
  }
  const std::size_t count = static_cast<std::size_t>(in->GetNumberOfPoints());
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
  {
    return corners; // more than a canonical mesh can hold, which says so
  }
  // Never full: there are at most as many places as corners.
  std::size_t slots = 16;
  while (slots < count + count / 2)
  {
    slots *= 2;
  }
  std::vector<std::int32_t> table(slots, -1); // a place's point, by its hash
  std::vector<std::uint32_t> places;          // the points' float bits, x y z
  places.reserve(count);
  std::vector<vtkIdType> merged(count);
  for (std::size_t i = 0; i < count; ++i)
  {
    double xyz[3];
    in->GetPoint(static_cast<vtkIdType>(i), xyz);
    // + 0.0f: -0 and 0 are one place.
    const float place[3] = { static_cast<float>(xyz[0]) + 0.0f, static_cast<float>(xyz[1]) + 0.0f,
      static_cast<float>(xyz[2]) + 0.0f };
    std::uint32_t bits[3];
    std::memcpy(bits, place, sizeof place);
    std::size_t slot = placeHash(bits) & (slots - 1);
    while (table[slot] >= 0 && std::memcmp(&places[3 * static_cast<std::size_t>(table[slot])], bits, sizeof bits) != 0)
    {
      slot = (slot + 1) & (slots - 1);
    }
    if (table[slot] < 0)
    {
      table[slot] = static_cast<std::int32_t>(places.size() / 3);
      places.insert(places.end(), bits, bits + 3);
    }
    merged[i] = static_cast<vtkIdType>(table[slot]);
  }
  vtkNew<vtkFloatArray> coordinates;
  coordinates->SetNumberOfComponents(3);
  coordinates->SetNumberOfTuples(static_cast<vtkIdType>(places.size() / 3));
  std::memcpy(coordinates->GetPointer(0), places.data(), places.size() * sizeof(float));
  vtkNew<vtkPoints> points;
  points->SetData(coordinates);
  vtkNew<vtkCellArray> triangles;
  vtkCellArray* polys = corners->GetPolys();
  const vtkIdType* ids = nullptr;
  vtkIdType size = 0;
  for (polys->InitTraversal(); polys->GetNextCell(size, ids);)
  {
    if (size != 3)
    {
      continue;
    }
    const vtkIdType triangle[3] = { merged[static_cast<std::size_t>(ids[0])],
      merged[static_cast<std::size_t>(ids[1])], merged[static_cast<std::size_t>(ids[2])] };
    if (triangle[0] != triangle[1] && triangle[1] != triangle[2] && triangle[0] != triangle[2])
    {
      triangles->InsertNextCell(3, triangle);
    }
  }
  auto result = vtkSmartPointer<vtkPolyData>::New();
  result->SetPoints(points);
  result->SetPolys(triangles);
  return result;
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
      reader->MergingOff();
      return mergedCorners(vtkPolyData::SafeDownCast(run(reader.Get(), fileName, error)));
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
