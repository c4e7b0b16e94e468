#include "PlainObj.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pexora
{
namespace
{
bool blank(char c)
{
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view nextWord(std::string_view& line)
{
  while (!line.empty() && blank(line.front()))
  {
    line.remove_prefix(1);
  }
  std::size_t length = 0;
  while (length < line.size() && !blank(line[length]))
  {
    ++length;
  }
  const std::string_view word = line.substr(0, length);
  line.remove_prefix(length);
  return word;
}

// Three numbers, as the reader takes them (more are ignored).
bool readTriple(std::string_view line, std::vector<float>& out)
{
  for (int i = 0; i < 3; ++i)
  {
    const std::string_view word = nextWord(line);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Not finite: the file is refused before (MeshHeaders.h) or VTK's reader says why.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    {
      return false;
    }
    out.push_back(value);
  }
  return true;
}

struct Faces
{
  std::vector<vtkIdType> offsets{ 0 };
  std::vector<vtkIdType> ids;
  bool withNormals = false;
  bool withoutNormals = false;
};

// One corner: "v" or "v//n" with n the same number; stored 0-based.
bool readCorner(std::string_view word, Faces& faces)
{
  const std::size_t slashes = word.find('/');
  const std::string_view vertex = word.substr(0, slashes);
  long long number = 0;
  const auto [end, error] = std::from_chars(vertex.data(), vertex.data() + vertex.size(), number);
  if (vertex.empty() || error != std::errc() || end != vertex.data() + vertex.size() || number < 1)
  {
    return false;
  }
  if (slashes == std::string_view::npos)
  {
    faces.withoutNormals = true;
  }
  else if (word.substr(slashes, 2) == "//" && word.substr(slashes + 2) == vertex)
  {
    faces.withNormals = true;
  }
  else
  {
    return false;
  }
  faces.ids.push_back(static_cast<vtkIdType>(number - 1));
  return true;
}

bool readFace(std::string_view line, Faces& faces)
{
  std::size_t corners = 0;
  for (std::string_view word = nextWord(line); !word.empty(); word = nextWord(line))
  {
    if (!readCorner(word, faces))
    {
      return false;
    }
    ++corners;
  }
  faces.offsets.push_back(static_cast<vtkIdType>(faces.ids.size()));
  return corners >= 3;
}

vtkSmartPointer<vtkFloatArray> floatTriples(const std::vector<float>& values)
{
  auto array = vtkSmartPointer<vtkFloatArray>::New();
  array->SetNumberOfComponents(3);
  array->SetNumberOfTuples(static_cast<vtkIdType>(values.size() / 3));
  std::copy(values.begin(), values.end(), array->GetPointer(0));
  return array;
}
}

vtkSmartPointer<vtkPolyData> readPlainObj(std::string_view text)
{
  std::vector<float> points, normals;
  Faces faces;
  for (std::size_t start = 0; start < text.size();)
  {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const std::string_view keyword = nextWord(line);
    bool fine = true;
    if (keyword == "v")
    {
      fine = readTriple(line, points);
    }
    else if (keyword == "vn")
    {
      fine = readTriple(line, normals);
    }
    else if (keyword == "f")
    {
      fine = readFace(line, faces);
    }
    else
    {
      fine = keyword.empty() || keyword[0] == '#' || keyword == "o" || keyword == "g" ||
        keyword == "s" || keyword == "usemtl" || keyword == "mtllib";
    }
    if (!fine)
    {
      return nullptr;
    }
  }
  const vtkIdType count = static_cast<vtkIdType>(points.size() / 3);
  for (const vtkIdType id : faces.ids)
  {
    if (id >= count)
    {
      return nullptr;
    }
  }
  // Normals only one per vertex, under its own number, on every face.
  const bool withNormals = !normals.empty();
  if (points.empty() || faces.ids.empty() ||
    (withNormals && (normals.size() != points.size() || faces.withoutNormals)) ||
    (!withNormals && faces.withNormals))
  {
    return nullptr;
  }
  vtkNew<vtkPoints> vertices;
  vertices->SetData(floatTriples(points));
  vtkNew<vtkIdTypeArray> offsets, connectivity;
  offsets->SetNumberOfTuples(static_cast<vtkIdType>(faces.offsets.size()));
  std::copy(faces.offsets.begin(), faces.offsets.end(), offsets->GetPointer(0));
  connectivity->SetNumberOfTuples(static_cast<vtkIdType>(faces.ids.size()));
  std::copy(faces.ids.begin(), faces.ids.end(), connectivity->GetPointer(0));
  vtkNew<vtkCellArray> polys;
  polys->SetData(offsets, connectivity);
  auto mesh = vtkSmartPointer<vtkPolyData>::New();
  mesh->SetPoints(vertices);
  mesh->SetPolys(polys);
  if (withNormals)
  {
    vtkSmartPointer<vtkFloatArray> perPoint = floatTriples(normals);
    perPoint->SetName("Normals");
    mesh->GetPointData()->SetNormals(perPoint);
  }
  return mesh;
}
}
