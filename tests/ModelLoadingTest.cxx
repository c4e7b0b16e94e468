/*
 * Checks what reading a VRML file gives, first as plain geometry from readVrmlPolyData, then as
 * the actor that makeModelActor builds from a file, a colour and an opacity. Each test makes its
 * ConsoleCapture before the call, so that what loading prints is caught and can be compared line
 * by line. Two of the tests also render offscreen and count pixels, as a check on what is really
 * drawn.
 */
#include "CaseName.h"
#include "ConsoleCapture.h"
#include "FrameCapture.h"
#include "ModelLoading.h"
#include "TestPaths.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using pexora::test::ConsoleCapture;

std::string fixture(const std::string& name)
{
  return std::string(pexora::test::testDataDir) + "/" + name;
}

struct GeometryCase
{
  const char* file;
  vtkIdType points;
  vtkIdType cells;
  // In VTK's order: lowest and highest x, then y, then z. Two equal numbers mean a flat shape: {
  // 100, 130, 100, 140, 100, 100 } lies wholly at z = 100.
  std::array<double, 6> bounds;
};

PEXORA_CASE_NAMED_BY(GeometryCase, file);

class ReadVrmlPolyData : public testing::TestWithParam<GeometryCase>
{
};

TEST_P(ReadVrmlPolyData, KeepsTheLastShapeInFileCoordinates)
{
  const GeometryCase& expected = GetParam();
  ConsoleCapture console;
  vtkSmartPointer<vtkPolyData> geometry = readVrmlPolyData(fixture(expected.file));

  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetNumberOfPoints(), expected.points);
  EXPECT_EQ(geometry->GetNumberOfCells(), expected.cells);
  std::array<double, 6> bounds;
  geometry->GetBounds(bounds.data());
  EXPECT_EQ(bounds, expected.bounds);
  EXPECT_EQ(console.lines(), std::vector<std::string>{ "Read File:" + fixture(expected.file) });
}

// The transform fixture is moved by 500 and scaled by 2 in the file; the
// geometry stays where its points are.
INSTANTIATE_TEST_SUITE_P(Fixtures, ReadVrmlPolyData,
  testing::Values(GeometryCase{ "one_shape.wrl", 4, 2, { 0, 10, 0, 20, 0, 0 } },
    GeometryCase{ "two_shapes.wrl", 3, 1, { 100, 130, 100, 140, 100, 100 } },
    GeometryCase{ "material_transform.wrl", 4, 2, { 0, 10, 0, 20, 0, 0 } }),
  [](const testing::TestParamInfo<GeometryCase>& info) {
    // GoogleTest allows only letters, digits and underscores in a case name, so the part from the
    // dot on is cut: one_shape.wrl becomes one_shape.
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
  });

TEST(ReadVrmlPolyData, MissingFileGivesTwoLinesAndNothing)
{
  ConsoleCapture console;
  vtkSmartPointer<vtkPolyData> geometry = readVrmlPolyData(fixture("no_such_file.wrl"));
  EXPECT_EQ(geometry, nullptr);
  EXPECT_EQ(console.lines(),
    (std::vector<std::string>{ "Read File:" + fixture("no_such_file.wrl"), "No Object aviable!" }));
}

TEST(MakeModelActor, MissingFileGivesAnActorThatDrawsNothing)
{
  ConsoleCapture console;
  vtkSmartPointer<vtkActor> actor = makeModelActor(fixture("no_such_file.wrl"), 1, 0.7f, 0.7f, 1);
  ASSERT_NE(actor, nullptr);
  ASSERT_NE(actor->GetMapper(), nullptr);
  EXPECT_EQ(actor->GetMapper()->GetInput(), nullptr);

  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(actor);
  renderer->SetBackground(1, 1, 1);
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->SetSize(64, 64);
  window->AddRenderer(renderer);
  window->Render();
  pexora::test::Frame frame(window);
  EXPECT_EQ(frame.count(pexora::test::isWhite), 64 * 64);
  // Counted after the render, so drawing an actor without input must not add a line to the two
  // from loading.
  EXPECT_EQ(console.lines().size(), 2u);
}

TEST(MakeModelActor, FileMaterialAndPlacementHaveNoEffect)
{
  ConsoleCapture console;
  vtkSmartPointer<vtkActor> actor =
    makeModelActor(fixture("material_transform.wrl"), 1.0f, 0.7f, 0.7f, 0.6f);

  double color[3];
  actor->GetProperty()->GetColor(color);
  EXPECT_EQ(color[0], 1.0);
  // 0.7f widened to double is 0.699999988079071, so a comparison with the double 0.7 would fail.
  EXPECT_EQ(color[1], 0.699999988079071);
  EXPECT_EQ(color[2], 0.699999988079071);
  EXPECT_EQ(actor->GetProperty()->GetOpacity(), static_cast<double>(0.6f));
  std::array<double, 6> bounds;
  // An actor's bounds include its own position and scale, so these numbers show that the file's
  // placement reached neither the points nor the actor.
  actor->GetBounds(bounds.data());
  EXPECT_EQ(bounds, (std::array<double, 6>{ 0, 10, 0, 20, 0, 0 }));
}

// Rendered, a file with blue vertex colours shows the actor's own pink.
TEST(MakeModelActor, ColourScalarsAreNotDrawn)
{
  ConsoleCapture console;
  vtkSmartPointer<vtkActor> actor =
    makeModelActor(fixture("color_scalars.wrl"), 1.0f, 0.7f, 0.7f, 1.0f);

  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(actor);
  renderer->SetBackground(1, 1, 1);
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->SetSize(100, 100);
  window->AddRenderer(renderer);
  renderer->ResetCamera();
  window->Render();

  pexora::test::Frame frame(window);
  // Blue must exceed red by more than 0.2. The white background gives 0 and the actor's colour 0.7
  // - 1.0 = -0.3, so neither counts as blue.
  const auto isBlue = [](const pexora::test::Rgb& c) { return c.b > c.r + 0.2; };
  // More than a tenth of the 10000 pixels must be pink; without this, an empty image would pass
  // the check for blue.
  EXPECT_GT(frame.count(pexora::test::isPink), 1000);
  EXPECT_EQ(frame.count(isBlue), 0);
}
}
