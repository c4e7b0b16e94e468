#include "SceneModel.h"

#include "GlbFile.h"

#include <json/json.h>
#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pexora
{
namespace
{
constexpr int arrayBuffer = 34962;
constexpr int elementArrayBuffer = 34963;
constexpr int floatComponents = 5126;
constexpr int unsignedIntComponents = 5125;
constexpr int triangles = 4;
// glTF's unit is the metre; the files' is the micrometre.
constexpr double metresPerFileUnit = 1e-6;

struct Mesh
{
  std::vector<float> positions;
  std::vector<float> normals; // empty when the model has none, or some not of unit length
  std::vector<std::uint32_t> indices;
};

// Every polygon as triangles, fanned from its first point.
Mesh meshOf(vtkPolyData* geometry)
{
  Mesh mesh;
  vtkPoints* points = geometry->GetPoints();
  const vtkIdType pointCount = points ? points->GetNumberOfPoints() : 0;
  mesh.positions.reserve(3 * pointCount);
  for (vtkIdType p = 0; p < pointCount; ++p)
  {
    const double* point = points->GetPoint(p);
    mesh.positions.insert(mesh.positions.end(),
      { static_cast<float>(point[0]), static_cast<float>(point[1]), static_cast<float>(point[2]) });
  }
  vtkNew<vtkIdList> cell;
  vtkCellArray* polys = geometry->GetPolys();
  for (polys->InitTraversal(); polys->GetNextCell(cell);)
  {
    for (vtkIdType corner = 2; corner < cell->GetNumberOfIds(); ++corner)
    {
      mesh.indices.insert(mesh.indices.end(), { static_cast<std::uint32_t>(cell->GetId(0)),
        static_cast<std::uint32_t>(cell->GetId(corner - 1)), static_cast<std::uint32_t>(cell->GetId(corner)) });
    }
  }
  // glTF wants unit normals; without them a reader shades each face flat,
  // as VTK does for a surface without normals.
  vtkDataArray* normals = geometry->GetPointData()->GetNormals();
  if (normals && normals->GetNumberOfTuples() == pointCount && normals->GetNumberOfComponents() == 3)
  {
    mesh.normals.reserve(3 * pointCount);
    for (vtkIdType p = 0; p < pointCount; ++p)
    {
      const double* normal = normals->GetTuple3(p);
      const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
      if (!(length > 1e-12) || !std::isfinite(length))
      {
        mesh.normals.clear();
        break;
      }
      mesh.normals.insert(mesh.normals.end(), { static_cast<float>(normal[0] / length),
        static_cast<float>(normal[1] / length), static_cast<float>(normal[2] / length) });
    }
  }
  return mesh;
}

Json::Value number(double value)
{
  return std::isfinite(value) ? Json::Value(value) : Json::Value(Json::nullValue);
}

Json::Value figure(Json::Value value, const char* unit)
{
  Json::Value entry;
  entry["value"] = std::move(value);
  entry["unit"] = unit;
  return entry;
}

// Volume, area and centroid with their units; volume and centroid are null
// where the surface is not closed, with the reason beside them.
Json::Value extrasOf(const measure::ModelFigures& figures)
{
  Json::Value extras;
  Json::Value centroid(Json::arrayValue);
  for (double coordinate : figures.centroid)
  {
    centroid.append(number(coordinate));
  }
  const bool closed = figures.closed();
  extras["volume"] = figure(closed ? number(figures.volume) : Json::Value(), "um3");
  extras["area"] = figure(number(figures.area), "um2");
  extras["centroid"] = figure(closed ? centroid : Json::Value(), "um");
  if (!figures.undefinedWhy.empty())
  {
    extras["undefined"] = figures.undefinedWhy;
  }
  return extras;
}

class Writer
{
public:
  // Adds a model's node, mesh and material; false when it has no face.
  bool add(const ExportedModel& exported)
  {
    if (!exported.geometry)
    {
      return false;
    }
    const Mesh mesh = meshOf(exported.geometry);
    if (mesh.indices.empty())
    {
      return false;
    }
    const Model& model = *exported.model;

    Json::Value attributes;
    attributes["POSITION"] = this->vectors(mesh.positions, true);
    if (!mesh.normals.empty())
    {
      attributes["NORMAL"] = this->vectors(mesh.normals, false);
    }
    Json::Value primitive;
    primitive["attributes"] = attributes;
    primitive["indices"] = this->indices(mesh.indices);
    primitive["material"] = this->json["materials"].size();
    primitive["mode"] = triangles;

    Json::Value material;
    material["name"] = model.name;
    Json::Value color(Json::arrayValue);
    for (float component : { model.color.red, model.color.green, model.color.blue })
    {
      color.append(linearFromSrgb(component));
    }
    color.append(static_cast<double>(exported.opacity));
    material["pbrMetallicRoughness"]["baseColorFactor"] = color;
    material["pbrMetallicRoughness"]["metallicFactor"] = 0.0;
    material["pbrMetallicRoughness"]["roughnessFactor"] = 1.0;
    if (exported.opacity < 1.0f)
    {
      material["alphaMode"] = "BLEND";
    }
    // The surfaces are seen from inside too, as in the viewer.
    material["doubleSided"] = true;
    this->json["materials"].append(material);

    Json::Value meshEntry;
    meshEntry["name"] = model.name;
    meshEntry["primitives"].append(primitive);
    Json::Value node;
    node["name"] = model.name;
    node["mesh"] = this->json["meshes"].size();
    this->json["meshes"].append(meshEntry);
    if (model.zOffset != 0)
    {
      Json::Value translation(Json::arrayValue);
      translation.append(0.0);
      translation.append(0.0);
      translation.append(model.zOffset);
      node["translation"] = translation;
    }
    if (exported.figures)
    {
      node["extras"] = extrasOf(*exported.figures);
    }
    // Node 0 is the root; the models follow it in table order.
    this->children.append(this->models.size() + 1);
    this->models.append(node);
    return true;
  }

  std::string finish(const std::string& sceneName)
  {
    if (this->models.empty())
    {
      return {};
    }
    Json::Value root;
    root["name"] = sceneName;
    Json::Value scale(Json::arrayValue);
    for (int axis = 0; axis < 3; ++axis)
    {
      scale.append(metresPerFileUnit);
    }
    root["scale"] = scale;
    root["children"] = this->children;
    Json::Value nodes(Json::arrayValue);
    nodes.append(root);
    for (const Json::Value& node : this->models)
    {
      nodes.append(node);
    }
    this->json["nodes"] = nodes;
    this->json["asset"]["version"] = "2.0";
    this->json["asset"]["generator"] = "Pexora";
    this->json["scene"] = 0;
    this->json["scenes"][0]["nodes"].append(0);
    this->json["buffers"][0]["byteLength"] = static_cast<Json::UInt64>(this->buffer.bytes().size());

    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Floats written back exactly: readers check an accessor's bounds.
    builder["precision"] = 9;
    return glbBytes(Json::writeString(builder, this->json), this->buffer);
  }

private:
  // An accessor of three floats a point; positions carry their bounds.
  Json::Value::UInt vectors(const std::vector<float>& values, bool withBounds)
  {
    Json::Value accessor = this->view(values.data(), values.size() * sizeof(float), arrayBuffer);
    accessor["componentType"] = floatComponents;
    accessor["count"] = static_cast<Json::UInt64>(values.size() / 3);
    accessor["type"] = "VEC3";
    if (withBounds)
    {
      std::array<float, 3> low, high;
      low.fill(std::numeric_limits<float>::max());
      high.fill(std::numeric_limits<float>::lowest());
      for (std::size_t i = 0; i < values.size(); ++i)
      {
        low[i % 3] = std::min(low[i % 3], values[i]);
        high[i % 3] = std::max(high[i % 3], values[i]);
      }
      for (int axis = 0; axis < 3; ++axis)
      {
        accessor["min"].append(static_cast<double>(low[axis]));
        accessor["max"].append(static_cast<double>(high[axis]));
      }
    }
    return this->addAccessor(accessor);
  }

  Json::Value::UInt indices(const std::vector<std::uint32_t>& values)
  {
    Json::Value accessor =
      this->view(values.data(), values.size() * sizeof(std::uint32_t), elementArrayBuffer);
    accessor["componentType"] = unsignedIntComponents;
    accessor["count"] = static_cast<Json::UInt64>(values.size());
    accessor["type"] = "SCALAR";
    return this->addAccessor(accessor);
  }

  // The bytes as a buffer view of their own; an accessor over it.
  Json::Value view(const void* data, std::size_t size, int target)
  {
    Json::Value bufferView;
    bufferView["buffer"] = 0;
    bufferView["byteOffset"] = static_cast<Json::UInt64>(this->buffer.append(data, size));
    bufferView["byteLength"] = static_cast<Json::UInt64>(size);
    bufferView["target"] = target;
    Json::Value accessor;
    accessor["bufferView"] = this->json["bufferViews"].size();
    this->json["bufferViews"].append(bufferView);
    return accessor;
  }

  Json::Value::UInt addAccessor(const Json::Value& accessor)
  {
    const Json::Value::UInt index = this->json["accessors"].size();
    this->json["accessors"].append(accessor);
    return index;
  }

  Json::Value json;
  Json::Value children{ Json::arrayValue };
  Json::Value models{ Json::arrayValue };
  GlbBuffer buffer;
};
}

double linearFromSrgb(double component)
{
  return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

std::string sceneModelGlb(const std::string& sceneName, const std::vector<ExportedModel>& models)
{
  Writer writer;
  for (const ExportedModel& model : models)
  {
    writer.add(model);
  }
  return writer.finish(sceneName);
}
}
