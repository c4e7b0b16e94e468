// The glTF model of the reference data read back as another program reads
// it: VTK's glTF reader for the geometry, the JSON for names, materials and
// figures.
#include "DatasetFolder.h"
#include "Figures.h"
#include "MeshFromPolyData.h"
#include "ModelLoader.h"
#include "ModelTable.h"
#include "SceneModel.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <vtkDataObjectTreeIterator.h>
#include <vtkGLTFReader.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkPolyData.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace
{
using namespace pexora;

// What the tests of the exported model share: the polydata that went in, by index in modelTable,
// the figures measured from it, the finished GLB file, and the JSON part of that file parsed.
struct Exported
{
  std::vector<vtkSmartPointer<vtkPolyData>> geometry;
  measure::DatasetFigures figures;
  std::string bytes;
  Json::Value json;
};

// The reference data as the viewer reads it, in mode 3 (both volumes at
// half opacity), with C2 left without geometry.
const Exported& referenceModel()
{
  // The static is filled by the first call, so the data is read, measured and exported once per
  // process, and the tests share one constant result.
  static const std::unique_ptr<Exported> exported = [] {
    auto result = std::make_unique<Exported>();
    const std::vector<std::string> paths = modelPaths();
    ModelLoader loader(paths, {}, 0, "");
    std::vector<measure::NamedMesh> barrels;
    for (std::size_t m = 0; m < modelTable.size(); ++m)
    {
      // The index m stands for the same model in paths, modelTable, geometry and the models of
      // builtInDataset, so their orders must agree.
      result->geometry.push_back(loader.take(paths[m]).geometry);
    }
    // Cleared before measuring and exporting, so that both steps have to cope with a barrel
    // without geometry.
    result->geometry[modelIndex("C2")] = nullptr;
    // Barrels fill the first barrelCount() rows of the table, which is why figures.barrels[m] can
    // be looked up with the table's index below.
    for (std::size_t m = 0; m < barrelCount(); ++m)
    {
      barrels.push_back({ modelTable[m].name, measure::meshFromPolyData(result->geometry[m]) });
    }
    result->figures = measure::measureDataset(
      { "control", measure::meshFromPolyData(result->geometry[controlIndex]) },
      { "deprived", measure::meshFromPolyData(result->geometry[deprivedIndex]) }, barrels);
    std::vector<ExportedModel> models;
    for (std::size_t m = 0; m < modelTable.size(); ++m)
    {
      // These pointers lead into result->figures, which must be complete by now and must not be
      // assigned again before the export has used them.
      const measure::ModelFigures* figures = m == controlIndex ? &result->figures.control
        : m == deprivedIndex                                   ? &result->figures.deprived
                                                               : &result->figures.barrels[m];
      const float opacity = modelTable[m].role == ModelRole::Volume ? 0.5f : modelTable[m].opacity;
      models.push_back({ &builtInDataset().models[m], result->geometry[m], opacity, figures });
    }
    result->bytes = sceneModelGlb("animal <b>7</b>", models);
    // A GLB file starts with a 12-byte header, then the first chunk: its length at byte 12, its
    // type at byte 16 and the JSON text from byte 20. The length is copied as it stands, so the
    // host must be little-endian like the file.
    std::uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, result->bytes.data() + 12, 4);
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* json = result->bytes.data() + 20;
    reader->parse(json, json + jsonLength, &result->json, &errors);
    return result;
  }();
  return *exported;
}

// Gives the first node of that name, or null if there is none. The pointer leads into the given
// JSON, which has to outlive it.
const Json::Value* nodeNamed(const Json::Value& json, const std::string& name)
{
  for (const Json::Value& node : json["nodes"])
  {
    if (node["name"].asString() == name)
    {
      return &node;
    }
  }
  return nullptr;
}

TEST(SceneModel, IsAGlbFileOfTheLengthItSays)
{
  const std::string& bytes = referenceModel().bytes;
  // 12 bytes of file header and 8 of chunk header come before any content; with fewer, the reads
  // below would pass the end.
  ASSERT_GT(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 4), "glTF");
  std::uint32_t version = 0, length = 0;
  std::memcpy(&version, bytes.data() + 4, 4);
  std::memcpy(&length, bytes.data() + 8, 4);
  EXPECT_EQ(version, 2u);
  EXPECT_EQ(length, bytes.size());
  // GLB chunks are padded to multiples of four bytes, so the whole file is one too.
  EXPECT_EQ(bytes.size() % 4, 0u);
  EXPECT_EQ(referenceModel().json["asset"]["version"].asString(), "2.0");
}

TEST(SceneModel, RootScalesMicrometresToMetresAndKeepsTheNameAsText)
{
  // The root is expected as the first node, with the models as its children. Its name holds markup
  // characters on purpose: they must arrive as given, not escaped.
  const Json::Value& root = referenceModel().json["nodes"][0];
  EXPECT_EQ(root["name"].asString(), "animal <b>7</b>");
  for (const Json::Value& scale : root["scale"])
  {
    // A length of 1000 in the data becomes 0.001 m through this factor; the vertices themselves
    // need not be converted.
    EXPECT_DOUBLE_EQ(scale.asDouble(), 1e-6);
  }
  // Every model but the one without geometry, in table order.
  EXPECT_EQ(root["children"].size(), modelTable.size() - 1);
  EXPECT_EQ(nodeNamed(referenceModel().json, "C2"), nullptr);
}

// Name, opacity, alpha mode and linear colour of some models.
struct MaterialCase
{
  const char* name;
  double red, green, blue, alpha;
  bool blend;
};
// 0.447988 is the linear value of the pink's 0.7: ((0.7 + 0.055) / 1.055) ^ 2.4. Zero and one stay
// as they are on that curve, and alpha is not converted. The two volumes have the 0.5 set in
// referenceModel.
const MaterialCase materialCases[] = {
  { "C1", 1.0, 0.447988, 0.447988, 1.0, false },
  { "B3", 1.0, 0.447988, 0.447988, 0.6, true },
  { "GA", 1.0, 0.447988, 0.447988, 0.6, true },
  { "control", 0.0, 1.0, 0.0, 0.5, true },
  { "deprived", 1.0, 0.0, 0.0, 0.5, true },
};

class Material : public testing::TestWithParam<MaterialCase>
{
};

// Follows the indices a glTF program would: from the node to its mesh, from the mesh's first
// primitive to its material.
TEST_P(Material, IsNamedLinearAndBlendedWhereSeeThrough)
{
  const MaterialCase& expected = GetParam();
  const Json::Value& json = referenceModel().json;
  const Json::Value* node = nodeNamed(json, expected.name);
  ASSERT_NE(node, nullptr);
  const Json::Value& mesh = json["meshes"][(*node)["mesh"].asUInt()];
  EXPECT_EQ(mesh["name"].asString(), expected.name);
  const Json::Value& material = json["materials"][mesh["primitives"][0]["material"].asUInt()];
  EXPECT_EQ(material["name"].asString(), expected.name);
  const Json::Value& color = material["pbrMetallicRoughness"]["baseColorFactor"];
  EXPECT_NEAR(color[0].asDouble(), expected.red, 1e-6);
  EXPECT_NEAR(color[1].asDouble(), expected.green, 1e-6);
  EXPECT_NEAR(color[2].asDouble(), expected.blue, 1e-6);
  EXPECT_NEAR(color[3].asDouble(), expected.alpha, 1e-6);
  // An absent member reads as an empty string in JsonCpp. For an opaque model the member must be
  // absent, which in glTF means OPAQUE.
  EXPECT_EQ(material["alphaMode"].asString(), expected.blend ? "BLEND" : "");
  EXPECT_TRUE(material["doubleSided"].asBool());
}

// The model's name ends the test's name, as in
// Models/Material.IsNamedLinearAndBlendedWhereSeeThrough/GA. Such names must be unique and free of
// spaces or punctuation for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(Models, Material, testing::ValuesIn(materialCases),
  [](const testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.name); });

TEST(SceneModel, NodesCarryTheFiguresWithUnits)
{
  const Exported& exported = referenceModel();
  const Json::Value* control = nodeNamed(exported.json, "control");
  ASSERT_NE(control, nullptr);
  const Json::Value& extras = (*control)["extras"];
  EXPECT_EQ(extras["volume"]["unit"].asString(), "um3");
  // The tolerance is relative, as volumes are large: for 1e9 it allows 10.
  EXPECT_NEAR(extras["volume"]["value"].asDouble(), exported.figures.control.volume,
    1e-8 * exported.figures.control.volume);
  EXPECT_EQ(extras["area"]["unit"].asString(), "um2");
  EXPECT_NEAR(extras["area"]["value"].asDouble(), exported.figures.control.area,
    1e-8 * exported.figures.control.area);
  EXPECT_EQ(extras["centroid"]["unit"].asString(), "um");
  for (int axis = 0; axis < 3; ++axis)
  {
    // An absolute tolerance here, since a coordinate of the centroid can lie near zero, where a
    // relative one would allow almost nothing.
    EXPECT_NEAR(extras["centroid"]["value"][axis].asDouble(), exported.figures.control.centroid[axis], 1e-3);
  }
  // The control volume is drawn raised, as in the viewer.
  EXPECT_DOUBLE_EQ((*control)["translation"][2].asDouble(), modelTable[controlIndex].zOffset);
}

// VTK's reader gives each model's triangles back, in metres, raised where
// the viewer raises them.
TEST(SceneModel, VtkReadsEveryModelBackWithItsTrianglesAndBounds)
{
  const Exported& exported = referenceModel();
  const std::string file = "scene-model-" + std::to_string(getpid()) + ".glb";
  {
    // The block closes the stream, so the last bytes are on disk before the reader opens the file.
    std::ofstream out(file, std::ios::binary);
    out << exported.bytes;
  }
  vtkNew<vtkGLTFReader> reader;
  reader->SetFileName(file.c_str());
  reader->Update();
  std::filesystem::remove(file);

  // Plain pointers into the reader's output, valid as long as the reader lives.
  std::vector<vtkPolyData*> read;
  vtkNew<vtkDataObjectTreeIterator> leaves;
  leaves->SetDataSet(reader->GetOutput());
  leaves->VisitOnlyLeavesOn();
  leaves->TraverseSubTreeOn();
  for (leaves->InitTraversal(); !leaves->IsDoneWithTraversal(); leaves->GoToNextItem())
  {
    // Leaves are the primitives: each model's mesh has one.
    read.push_back(vtkPolyData::SafeDownCast(leaves->GetCurrentDataObject()));
  }
  ASSERT_EQ(read.size(), modelTable.size() - 1);

  // The leaves are matched by content instead of by name or order: first the number of polygons,
  // then the bounds. C2 has no geometry and is passed over.
  std::size_t found = 0;
  for (std::size_t m = 0; m < modelTable.size(); ++m)
  {
    vtkPolyData* original = exported.geometry[m];
    if (!original)
    {
      continue;
    }
    for (vtkPolyData* polyData : read)
    {
      if (!polyData || polyData->GetNumberOfPolys() != original->GetNumberOfPolys())
      {
        continue;
      }
      double expected[6], actual[6];
      original->GetBounds(expected);
      polyData->GetBounds(actual);
      bool same = true;
      for (int i = 0; i < 6; ++i)
      {
        // Bounds run xmin, xmax, ymin, ymax, zmin, zmax, so indices 4 and 5 are the heights. With
        // an offset of 1, a height of -700 becomes -699 and is expected as -0.000699 m. The
        // tolerance of 1e-9 m is a thousandth of a micrometre.
        const double raised = expected[i] + (i >= 4 ? modelTable[m].zOffset : 0.0);
        same = same && std::abs(actual[i] - raised * 1e-6) < 1e-9;
      }
      if (same)
      {
        ++found;
        // One match per model is enough; without the break, two alike leaves would count twice and
        // could hide a missing model.
        break;
      }
    }
  }
  EXPECT_EQ(found, modelTable.size() - 1);
}

// A model without geometry leaves nothing to draw, and the answer is then an empty string, not a
// valid file with an empty scene.
TEST(SceneModel, NoModelWithAFaceGivesNoFile)
{
  EXPECT_TRUE(sceneModelGlb("empty", { { &builtInDataset().models[0], nullptr, 1.0f, nullptr } }).empty());
}

// The sRGB curve has two parts: up to about 0.04 it is a division by 12.92, above that a power.
// 0.04 tests the straight part, 0.5 the curved one.
TEST(SceneModel, LinearColoursFollowTheSrgbCurve)
{
  EXPECT_DOUBLE_EQ(linearFromSrgb(0.0), 0.0);
  EXPECT_DOUBLE_EQ(linearFromSrgb(1.0), 1.0);
  EXPECT_NEAR(linearFromSrgb(0.5), 0.214041, 1e-6);
  EXPECT_NEAR(linearFromSrgb(0.04), 0.04 / 12.92, 1e-12);
}
}
