/*
 * Turns the exported models into one GLB file. sceneModelGlb() passes each model to a Writer,
 * which triangulates it, stores its points, normals and indices in a shared binary buffer, and
 * records the matching views, accessors, material, mesh and node as JSON. In the quantized form
 * the points become shorts, and the node's scale and translation bring them back to micrometres.
 * Once all models are added, finish() puts the root node in front of them and joins JSON and
 * buffer into the file's bytes.
 */
#include "SceneModel.h"

#include "GlbFile.h"

#include <json/json.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkDataArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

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
constexpr int unsignedShortComponents = 5123;
constexpr int shortComponents = 5122;
constexpr int byteComponents = 5120;
constexpr int triangles = 4;
// glTF's unit is the metre; the files' is the micrometre.
constexpr double metresPerFileUnit = 1e-6;

struct Mesh
{
  // Three floats a point, x y z; normals, where kept, run parallel to them, and three indices make
  // a triangle.
  std::vector<float> positions;
  std::vector<float> normals; // empty when the model has none, or some not of unit length
  std::vector<std::uint32_t> indices;
};

// Every polygon as triangles, fanned from its first point.
Mesh meshOf(vtkPolyData* geometry)
{
  Mesh mesh;
  vtkPoints* points = geometry->GetPoints();
  // Geometry without a points object counts as having no points.
  const vtkIdType pointCount = points ? points->GetNumberOfPoints() : 0;
  mesh.positions.reserve(3 * pointCount);
  // Read through buffers and an iterator of its own, never VTK's shared
  // traversal or tuple: the viewer writes pages on threads, side by side.
  for (vtkIdType p = 0; p < pointCount; ++p)
  {
    double point[3];
    points->GetPoint(p, point);
    mesh.positions.insert(mesh.positions.end(),
      { static_cast<float>(point[0]), static_cast<float>(point[1]), static_cast<float>(point[2]) });
  }
  auto cells = vtk::TakeSmartPointer(geometry->GetPolys()->NewIterator());
  for (cells->GoToFirstCell(); !cells->IsDoneWithTraversal(); cells->GoToNextCell())
  {
    vtkIdType size = 0;
    const vtkIdType* ids = nullptr;
    cells->GetCurrentCell(size, ids);
    // A polygon with points 7, 8, 9, 10 gives the triangles 7 8 9 and 7 9 10. The fan keeps the
    // winding, and a cell of fewer than three points adds nothing.
    for (vtkIdType corner = 2; corner < size; ++corner)
    {
      mesh.indices.insert(mesh.indices.end(), { static_cast<std::uint32_t>(ids[0]),
        static_cast<std::uint32_t>(ids[corner - 1]), static_cast<std::uint32_t>(ids[corner]) });
    }
  }
  // glTF wants unit normals; without them a reader shades each face flat,
  // as VTK does for a surface without normals.
  vtkDataArray* normals = geometry->GetPointData()->GetNormals();
  // glTF needs as many normals as positions in a primitive, so an array of another length or width
  // is passed over.
  if (normals && normals->GetNumberOfTuples() == pointCount && normals->GetNumberOfComponents() == 3)
  {
    mesh.normals.reserve(3 * pointCount);
    for (vtkIdType p = 0; p < pointCount; ++p)
    {
      double normal[3];
      normals->GetTuple(p, normal);
      const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
      // The negated comparison also catches a NaN length. One unusable normal drops them all,
      // since a shorter list would no longer match the points.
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

constexpr const char* quantizationExtension = "KHR_mesh_quantization";

// A mesh's points as shorts around its centre, with one scale for all three
// axes so that the normals need no correction; normals as bytes. Each point
// and normal is padded to four bytes.
struct Quantized
{
  // A stored short s stands for center + s * scale on its axis. Both lists hold four values a
  // point, the fourth being the zero padding.
  std::array<double, 3> center;
  double scale;
  std::vector<std::int16_t> positions;
  std::vector<std::int8_t> normals;
};

Quantized quantize(const Mesh& mesh)
{
  std::array<double, 3> low, high;
  // Starting from the reversed extremes lets the first point set both bounds of each axis.
  low.fill(std::numeric_limits<double>::max());
  high.fill(std::numeric_limits<double>::lowest());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
  {
    low[i % 3] = std::min(low[i % 3], static_cast<double>(mesh.positions[i]));
    high[i % 3] = std::max(high[i % 3], static_cast<double>(mesh.positions[i]));
  }
  Quantized quantized;
  double halfExtent = 0;
  for (int axis = 0; axis < 3; ++axis)
  {
    quantized.center[axis] = (low[axis] + high[axis]) / 2;
    halfExtent = std::max(halfExtent, (high[axis] - low[axis]) / 2);
  }
  constexpr double shortRange = 32767;
  // The longest axis fills the range of the shorts: a mesh of 200 x 100 x 50 gets 100 / 32767,
  // about 0.003 a step, and its shorter axes use only part of the range. A mesh whose points
  // coincide gets 1, which avoids a division by zero.
  quantized.scale = halfExtent > 0 ? halfExtent / shortRange : 1;
  quantized.positions.reserve(mesh.positions.size() / 3 * 4);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i)
  {
    const double step = std::round((mesh.positions[i] - quantized.center[i % 3]) / quantized.scale);
    // The clamp comes before the cast because converting a double outside the short's range is
    // undefined. It also leaves -32768 unused, so the range is symmetric about the centre.
    quantized.positions.push_back(static_cast<std::int16_t>(std::clamp(step, -shortRange, shortRange)));
    if (i % 3 == 2)
    {
      quantized.positions.push_back(0);
    }
  }
  constexpr double byteRange = 127;
  quantized.normals.reserve(mesh.normals.size() / 3 * 4);
  for (std::size_t i = 0; i < mesh.normals.size(); ++i)
  {
    // meshOf() has made the normals unit length, so each component lies within -1 to 1 and the
    // result fits a byte: 0.5 gives 63.5, rounded to 64.
    quantized.normals.push_back(static_cast<std::int8_t>(std::round(mesh.normals[i] * byteRange)));
    if (i % 3 == 2)
    {
      quantized.normals.push_back(0);
    }
  }
  return quantized;
}

Json::Value number(double value)
{
  // JSON has no NaN or infinity, so such a figure becomes null.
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
  // The area is written either way, as it does not depend on the surface being closed.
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

// Builds one file: add() for each model, then finish() once. Entries refer to each other by index,
// so each index is read from its array's size before the entry is appended; appending first would
// make it point one too far.
class Writer
{
public:
  explicit Writer(GlbPositions positions)
    : positions(positions)
  {
  }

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
    const DatasetModel& model = *exported.model;

    Json::Value attributes;
    Json::Value node;
    // The raise stays in micrometres, because the root node's scale applies to the models'
    // translations as well.
    std::array<double, 3> translation = { 0, 0, model.drawnRaise };
    if (this->positions == GlbPositions::Quantized)
    {
      const Quantized quantized = quantize(mesh);
      attributes["POSITION"] = this->shortVectors(quantized.positions);
      if (!quantized.normals.empty())
      {
        attributes["NORMAL"] = this->byteNormals(quantized.normals);
      }
      for (int axis = 0; axis < 3; ++axis)
      {
        // glTF applies a node's scale before its translation, so the centre is added unscaled: a
        // centre at z 40 with a raise of 1 gives 41.
        translation[axis] += quantized.center[axis];
        node["scale"].append(quantized.scale);
      }
    }
    else
    {
      attributes["POSITION"] = this->vectors(mesh.positions, true);
      if (!mesh.normals.empty())
      {
        attributes["NORMAL"] = this->vectors(mesh.normals, false);
      }
    }
    Json::Value primitive;
    primitive["attributes"] = attributes;
    // The size is that of the unquantized positions, three floats a point, so the division gives
    // the point count in either form.
    primitive["indices"] = this->indices(mesh.indices, mesh.positions.size() / 3);
    primitive["material"] = this->json["materials"].size();
    primitive["mode"] = triangles;

    Json::Value material;
    material["name"] = model.name;
    Json::Value color(Json::arrayValue);
    for (float component : { model.colour.red, model.colour.green, model.colour.blue })
    {
      // glTF takes base colour factors as linear values; the opacity appended below is a plain
      // fraction and is not converted.
      color.append(linearFromSrgb(component));
    }
    color.append(static_cast<double>(exported.opacity));
    material["pbrMetallicRoughness"]["baseColorFactor"] = color;
    material["pbrMetallicRoughness"]["metallicFactor"] = 0.0;
    material["pbrMetallicRoughness"]["roughnessFactor"] = 1.0;
    // Without BLEND glTF's default mode is opaque, which ignores the alpha of the base colour.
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
    node["name"] = model.name;
    node["mesh"] = this->json["meshes"].size();
    this->json["meshes"].append(meshEntry);
    // A node without a translation sits at the origin by default, so a zero one is left out.
    if (translation != std::array<double, 3>{ 0, 0, 0 })
    {
      for (double coordinate : translation)
      {
        node["translation"].append(coordinate);
      }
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

  // Closes the document and returns its bytes, or an empty string when no model was added. It
  // appends to the same JSON that add() fills, so a second call would repeat the scene's entries.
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
    // The root goes in first, which gives the models the indices that add() already stored in
    // children.
    Json::Value nodes(Json::arrayValue);
    nodes.append(root);
    for (const Json::Value& node : this->models)
    {
      nodes.append(node);
    }
    this->json["nodes"] = nodes;
    // Shorts as positions and bytes as normals go beyond core glTF. Listing the extension as
    // required tells a reader without it not to load the file.
    if (this->positions == GlbPositions::Quantized)
    {
      this->json["extensionsUsed"].append(quantizationExtension);
      this->json["extensionsRequired"].append(quantizationExtension);
    }
    this->json["asset"]["version"] = "2.0";
    this->json["asset"]["generator"] = "Pexora";
    this->json["scene"] = 0;
    this->json["scenes"][0]["nodes"].append(0);
    // This is the length before glbBytes() pads the chunk; GLB allows the chunk to be up to three
    // bytes longer than the buffer.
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
    // glTF demands min and max for positions, but not for normals.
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

  // Three shorts a point, padded to four bytes as glTF wants vertex data.
  Json::Value::UInt shortVectors(const std::vector<std::int16_t>& values)
  {
    // The stride of 8 is four shorts of two bytes: the accessor reads three of them and steps over
    // the padding.
    Json::Value accessor = this->view(values.data(), values.size() * sizeof(std::int16_t), arrayBuffer, 8);
    accessor["componentType"] = shortComponents;
    accessor["count"] = static_cast<Json::UInt64>(values.size() / 4);
    accessor["type"] = "VEC3";
    std::array<std::int16_t, 3> low, high;
    low.fill(std::numeric_limits<std::int16_t>::max());
    high.fill(std::numeric_limits<std::int16_t>::min());
    for (std::size_t i = 0; i < values.size(); ++i)
    {
      // Every fourth value is padding; counted in, its zeros would fall outside the three axes.
      if (i % 4 < 3)
      {
        low[i % 4] = std::min(low[i % 4], values[i]);
        high[i % 4] = std::max(high[i % 4], values[i]);
      }
    }
    for (int axis = 0; axis < 3; ++axis)
    {
      // The bounds are in the stored steps, not in micrometres, as glTF compares them with the
      // accessor's own values.
      accessor["min"].append(low[axis]);
      accessor["max"].append(high[axis]);
    }
    return this->addAccessor(accessor);
  }

  // Three normalised bytes a normal, padded to four.
  Json::Value::UInt byteNormals(const std::vector<std::int8_t>& values)
  {
    Json::Value accessor = this->view(values.data(), values.size(), arrayBuffer, 4);
    accessor["componentType"] = byteComponents;
    // Normalized bytes are read as fractions, 127 as 1, whereas the shorts above are read as plain
    // numbers and scaled by the node.
    accessor["normalized"] = true;
    accessor["count"] = static_cast<Json::UInt64>(values.size() / 4);
    accessor["type"] = "VEC3";
    return this->addAccessor(accessor);
  }

  // Short indices where the points allow it: half the bytes.
  Json::Value::UInt indices(const std::vector<std::uint32_t>& values, std::size_t pointCount)
  {
    Json::Value accessor;
    // At most 65535 points means a highest index of 65534. That keeps 65535 out of the indices,
    // which glTF forbids there because it is the primitive restart value.
    if (this->positions == GlbPositions::Quantized && pointCount <= 0xFFFF)
    {
      const std::vector<std::uint16_t> shorts(values.begin(), values.end());
      // view() copies the bytes into the buffer, so the local vector may go at the end of this
      // block.
      accessor = this->view(shorts.data(), shorts.size() * sizeof(std::uint16_t), elementArrayBuffer);
      accessor["componentType"] = unsignedShortComponents;
    }
    else
    {
      accessor = this->view(values.data(), values.size() * sizeof(std::uint32_t), elementArrayBuffer);
      accessor["componentType"] = unsignedIntComponents;
    }
    accessor["count"] = static_cast<Json::UInt64>(values.size());
    accessor["type"] = "SCALAR";
    return this->addAccessor(accessor);
  }

  // The bytes as a buffer view of their own; an accessor over it.
  Json::Value view(const void* data, std::size_t size, int target, int stride = 0)
  {
    Json::Value bufferView;
    bufferView["buffer"] = 0;
    // append() starts each part on a multiple of four, which suits every component type used here.
    bufferView["byteOffset"] = static_cast<Json::UInt64>(this->buffer.append(data, size));
    bufferView["byteLength"] = static_cast<Json::UInt64>(size);
    // Without a stride the values are tightly packed, as glTF requires for indices.
    if (stride > 0)
    {
      bufferView["byteStride"] = stride;
    }
    bufferView["target"] = target;
    Json::Value accessor;
    // The caller completes the accessor with its type and count, then passes it to addAccessor().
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

  GlbPositions positions;
  // Its arrays come into being at their first append; until then size() gives 0, the right first
  // index.
  Json::Value json;
  // Models' node indices, from 1 on, one for each entry of models below.
  Json::Value children{ Json::arrayValue };
  // Kept apart until finish(), because the root node must come before them.
  Json::Value models{ Json::arrayValue };
  GlbBuffer buffer;
};
}

double linearFromSrgb(double component)
{
  // sRGB's curve is linear near black and a power above it: 0.7 gives (0.755 / 1.055) to the power
  // 2.4, about 0.45.
  return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

std::string sceneModelGlb(
  const std::string& sceneName, const std::vector<ExportedModel>& models, GlbPositions positions)
{
  Writer writer(positions);
  for (const ExportedModel& model : models)
  {
    // The result is not needed: a model without faces leaves no entry, and the next one takes the
    // index it would have had.
    writer.add(model);
  }
  return writer.finish(sceneName);
}
}
