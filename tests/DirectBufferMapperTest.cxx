#include "CaseName.h"
#include "ConsoleCapture.h"
#include "DirectBufferMapper.h"
#include "DisplayModes.h"
#include "FrameCapture.h"
#include "Scene.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPlaneSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRendererCollection.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
using pexora::DirectBufferMapper;
using pexora::test::Frame;

constexpr int windowSide = 240;

enum class Shape
{
  Sphere,
  // A sphere with one four-point polygon among its triangles.
  SphereAndQuad,
  // Triangles with a few vertices and a line beside them.
  SphereVertsAndLine,
  // A sphere with a point that no triangle uses, far off.
  SphereAndStrayPoint,
  Quads,
};

struct DrawCase
{
  const char* name;
  Shape shape;
  bool ids32; // the cells in 32-bit storage, as the loader hands them over
  double radius;
  double center[3];
  int representation;
  bool edges;
  double opacity;
  bool direct; // the triangles' buffer straight from the ids
};
PEXORA_CASE_NAMED_BY(DrawCase, name);

vtkSmartPointer<vtkPolyData> makeMesh(const DrawCase& c)
{
  vtkSmartPointer<vtkPolyData> mesh;
  if (c.shape == Shape::Quads)
  {
    vtkNew<vtkPlaneSource> plane;
    plane->SetResolution(12, 9);
    // Facing the camera, which looks along -x.
    plane->SetOrigin(0, -1, -1);
    plane->SetPoint1(0.3, 1, -1);
    plane->SetPoint2(0.2, -1, 1);
    plane->Update();
    mesh = plane->GetOutput();
  }
  else
  {
    vtkNew<vtkSphereSource> sphere;
    sphere->SetThetaResolution(40);
    sphere->SetPhiResolution(30);
    sphere->Update();
    mesh = sphere->GetOutput();
  }
  // Placed and sized by a transform, so that the points are floats far from
  // the origin, as the files' are.
  vtkNew<vtkTransform> placement;
  placement->Translate(c.center);
  placement->Scale(c.radius, c.radius, c.radius);
  vtkNew<vtkTransformPolyDataFilter> place;
  place->SetInputData(mesh);
  place->SetTransform(placement);
  place->Update();
  auto placed = vtkSmartPointer<vtkPolyData>::New();
  placed->DeepCopy(place->GetOutput());

  if (c.shape == Shape::SphereAndQuad)
  {
    const vtkIdType quad[4] = { 10, 11, 51, 50 };
    placed->GetPolys()->InsertNextCell(4, quad);
  }
  if (c.shape == Shape::SphereAndStrayPoint)
  {
    placed->GetPoints()->InsertNextPoint(c.center[0] + 50 * c.radius, c.center[1], c.center[2]);
  }
  if (c.shape == Shape::SphereVertsAndLine)
  {
    vtkNew<vtkCellArray> verts;
    for (vtkIdType id : { 5, 200, 700 })
    {
      verts->InsertNextCell(1, &id);
    }
    placed->SetVerts(verts);
    vtkNew<vtkCellArray> lines;
    const vtkIdType line[3] = { 3, 300, 900 };
    lines->InsertNextCell(3, line);
    placed->SetLines(lines);
  }
  if (c.ids32)
  {
    for (vtkCellArray* cells : { placed->GetVerts(), placed->GetLines(), placed->GetPolys() })
    {
      cells->ConvertTo32BitStorage();
    }
  }
  return placed;
}

void styleActor(vtkActor* actor, const DrawCase& c)
{
  actor->GetProperty()->SetColor(1.0, 0.7, 0.7);
  actor->GetProperty()->SetRepresentation(c.representation);
  actor->GetProperty()->SetEdgeVisibility(c.edges);
  actor->GetProperty()->SetEdgeColor(0, 0, 0.6);
  actor->GetProperty()->SetPointSize(6);
  actor->GetProperty()->SetLineWidth(2);
  actor->GetProperty()->SetOpacity(c.opacity);
}

// A window that shows the actor from a little off the mesh's center, peeled
// in depth order as the viewer draws its still frames.
vtkSmartPointer<vtkRenderWindow> makeView(vtkActor* actor, const DrawCase& c)
{
  vtkNew<vtkRenderer> renderer;
  renderer->SetBackground(1, 1, 1);
  renderer->AddActor(actor);
  renderer->SetUseDepthPeeling(1);
  renderer->SetMaximumNumberOfPeels(8);
  renderer->SetOcclusionRatio(0.1);
  vtkCamera* camera = renderer->GetActiveCamera();
  camera->SetFocalPoint(c.center);
  camera->SetPosition(c.center[0] + 4 * c.radius, c.center[1] + 1.5 * c.radius, c.center[2] + c.radius);
  camera->SetViewUp(0, 0, 1);
  renderer->ResetCameraClippingRange();

  auto window = vtkSmartPointer<vtkRenderWindow>::New();
  window->SetOffScreenRendering(1);
  window->SetAlphaBitPlanes(1);
  window->SetMultiSamples(0);
  window->SetSize(windowSide, windowSide);
  window->AddRenderer(renderer);
  return window;
}

// One frame of the mesh through the mapper, in a window of its own: no
// buffer is shared with another mapper's draw.
Frame draw(vtkPolyDataMapper* mapper, vtkPolyData* mesh, const DrawCase& c)
{
  mapper->SetInputData(mesh);
  mapper->ScalarVisibilityOff();
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  styleActor(actor, c);
  vtkSmartPointer<vtkRenderWindow> window = makeView(actor, c);
  window->Render();
  return Frame(window);
}

int shownPixels(const Frame& frame)
{
  return frame.count([](const pexora::test::Rgb& c) { return !pexora::test::isWhite(c); });
}

class DirectDraw : public testing::TestWithParam<DrawCase>
{
};

// The same mesh drawn by VTK's own mapper and by the direct one gives the
// same picture, wherever the mesh lies and whichever path builds it.
TEST_P(DirectDraw, MatchesVtksMapper)
{
  const DrawCase& c = GetParam();
  vtkSmartPointer<vtkPolyData> mesh = makeMesh(c);

  vtkNew<vtkPolyDataMapper> reference;
  const Frame expected = draw(reference, mesh, c);
  vtkNew<DirectBufferMapper> direct;
  const Frame actual = draw(direct, mesh, c);

  EXPECT_EQ(direct->builtDirectly(), c.direct);
  // The bounds set the clipping range: the same to the last bit.
  double expectedBounds[6];
  double actualBounds[6];
  reference->GetBounds(expectedBounds);
  direct->GetBounds(actualBounds);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(actualBounds[i], expectedBounds[i]) << "bound " << i;
  }
  ASSERT_GT(shownPixels(expected), windowSide * windowSide / 10) << "the mesh fills the view";
  const int differing = pexora::test::differingPixels(expected, actual, 2.5);
  if (differing > 0)
  {
    const std::string name = std::string("DirectBufferMapper-") + std::to_string(differing);
    expected.save(name + "-expected.png");
    actual.save(name + "-actual.png");
  }
  EXPECT_LE(differing, 10) << "pixels unlike VTK's mapper's";
}

constexpr double farAway[3] = { 5000, 0, -1100 };

INSTANTIATE_TEST_SUITE_P(Meshes, DirectDraw,
  testing::Values(
    DrawCase{ "small sphere at the origin, 32-bit ids", Shape::Sphere, true, 1, { 0, 0, 0 }, VTK_SURFACE,
      false, 1.0, true },
    DrawCase{ "small sphere at the origin, 64-bit ids", Shape::Sphere, false, 1, { 0, 0, 0 }, VTK_SURFACE,
      false, 1.0, true },
    DrawCase{ "barrel-sized sphere, shifted and scaled", Shape::Sphere, true, 150, { 0, 0, 0 },
      VTK_SURFACE, false, 1.0, true },
    DrawCase{ "small sphere 5000 units away", Shape::Sphere, true, 1, { farAway[0], farAway[1], farAway[2] },
      VTK_SURFACE, false, 1.0, true },
    DrawCase{ "barrel-sized sphere 5000 units away", Shape::Sphere, true, 150,
      { farAway[0], farAway[1], farAway[2] }, VTK_SURFACE, false, 1.0, true },
    DrawCase{ "translucent sphere 5000 units away, peeled", Shape::Sphere, true, 150,
      { farAway[0], farAway[1], farAway[2] }, VTK_SURFACE, false, 0.5, true },
    DrawCase{ "a point no triangle uses, 5000 units away", Shape::SphereAndStrayPoint, true, 150,
      { farAway[0], farAway[1], farAway[2] }, VTK_SURFACE, false, 1.0, true },
    DrawCase{ "vertices and a line beside the triangles", Shape::SphereVertsAndLine, true, 1,
      { 0, 0, 0 }, VTK_SURFACE, false, 1.0, true },
    DrawCase{ "a quad among the triangles falls back", Shape::SphereAndQuad, true, 1, { 0, 0, 0 },
      VTK_SURFACE, false, 1.0, false },
    DrawCase{ "quads fall back", Shape::Quads, true, 150, { farAway[0], farAway[1], farAway[2] },
      VTK_SURFACE, false, 1.0, false },
    DrawCase{ "wireframe falls back", Shape::Sphere, true, 1, { 0, 0, 0 }, VTK_WIREFRAME, false, 1.0,
      false },
    DrawCase{ "edges shown fall back", Shape::Sphere, true, 1, { 0, 0, 0 }, VTK_SURFACE, true, 1.0,
      false }));

// One mapper through a change of representation and of input: each frame
// is the one VTK's mapper draws in that state, whichever path built the
// buffers before.
TEST(DirectBufferMapper, RebuildsAsItsInputAndActorChange)
{
  const DrawCase sphere{ "sphere", Shape::Sphere, true, 150, { farAway[0], farAway[1], farAway[2] },
    VTK_SURFACE, false, 1.0, true };
  DrawCase wireframe = sphere;
  wireframe.representation = VTK_WIREFRAME;
  DrawCase quads = sphere;
  quads.shape = Shape::Quads;
  vtkSmartPointer<vtkPolyData> sphereMesh = makeMesh(sphere);
  vtkSmartPointer<vtkPolyData> quadMesh = makeMesh(quads);

  vtkNew<DirectBufferMapper> direct;
  direct->ScalarVisibilityOff();
  direct->SetInputData(sphereMesh);
  vtkNew<vtkActor> actor;
  actor->SetMapper(direct);
  vtkSmartPointer<vtkRenderWindow> window = makeView(actor, sphere);
  vtkRenderer* renderer = window->GetRenderers()->GetFirstRenderer();

  struct Step
  {
    const DrawCase* state;
    vtkPolyData* mesh;
  };
  const Step steps[] = { { &sphere, sphereMesh }, { &wireframe, sphereMesh }, { &sphere, sphereMesh },
    { &quads, quadMesh }, { &sphere, sphereMesh } };
  int step = 0;
  for (const Step& s : steps)
  {
    SCOPED_TRACE("step " + std::to_string(step++));
    direct->SetInputData(s.mesh);
    styleActor(actor, *s.state);
    renderer->ResetCameraClippingRange();
    window->Render();
    const Frame actual(window);
    EXPECT_EQ(direct->builtDirectly(), s.state->representation == VTK_SURFACE && s.mesh == sphereMesh);

    vtkNew<vtkPolyDataMapper> reference;
    const Frame expected = draw(reference, s.mesh, *s.state);
    ASSERT_GT(shownPixels(expected), 500);
    const int differing = pexora::test::differingPixels(expected, actual, 2.5);
    EXPECT_LE(differing, 10);
    if (differing > 10)
    {
      expected.save("DirectBufferMapper-step" + std::to_string(step) + "-expected.png");
      actual.save("DirectBufferMapper-step" + std::to_string(step) + "-actual.png");
    }
  }
}

// Every model of the viewer's scene is drawn through the direct path: the
// barrels and the control volume in the first frame, the deprived volume
// once a display mode shows it.
TEST(DirectBufferMapper, DrawsEveryModelOfTheScene)
{
  ASSERT_TRUE(std::filesystem::exists("vrmlData")) << "run in the folder of the built viewer";
  pexora::test::ConsoleCapture console;
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  scene.displayModeCycler->advance();
  scene.window->Render();

  ASSERT_EQ(scene.models.size(), 21u);
  for (vtkActor* model : scene.models)
  {
    auto* mapper = DirectBufferMapper::SafeDownCast(model->GetMapper());
    ASSERT_NE(mapper, nullptr);
    EXPECT_TRUE(mapper->builtDirectly());
  }
}
}

// Buffers built outside a frame, the normals ahead, the indices in slices
// (or left to the draw), draw the picture VTK's mapper draws, for 32-bit ids
// straight from the mesh and 64-bit ids narrowed.
TEST(DirectBufferMapper, SlicedUploadDrawsTheSamePicture)
{
  struct SliceCase
  {
    const char* name;
    bool ids32;
    bool normalsAhead;        // uploaded in a step of their own
    bool slicesBeforeTheDraw; // else the draw fills them
  };
  const SliceCase cases[] = { { "32-bit ids, normals ahead, slices first", true, true, true },
    { "64-bit ids, slices first", false, false, true },
    { "32-bit ids, normals ahead, left to the draw", true, true, false } };
  constexpr std::size_t slice = 1000;
  for (const SliceCase& sliced : cases)
  {
    SCOPED_TRACE(sliced.name);
    const DrawCase sphere{ "sphere", Shape::Sphere, sliced.ids32, 150, { farAway[0], farAway[1], farAway[2] },
      VTK_SURFACE, false, 0.5, true };
    vtkSmartPointer<vtkPolyData> mesh = makeMesh(sphere);
    const std::size_t ids = static_cast<std::size_t>(mesh->GetPolys()->GetNumberOfConnectivityIds());
    ASSERT_GT(ids, 3 * slice);

    vtkNew<DirectBufferMapper> direct;
    direct->ScalarVisibilityOff();
    direct->SetInputData(mesh);
    direct->setUploadSlice(slice);
    vtkNew<vtkActor> actor;
    actor->SetMapper(direct);
    styleActor(actor, sphere);
    vtkSmartPointer<vtkRenderWindow> window = makeView(actor, sphere);
    vtkRenderer* renderer = window->GetRenderers()->GetFirstRenderer();
    // The window and its context, without the mesh.
    actor->VisibilityOff();
    window->Render();
    actor->VisibilityOn();

    if (sliced.normalsAhead)
    {
      direct->uploadNormals(renderer);
    }
    direct->buildBuffers(renderer, actor);
    EXPECT_FALSE(direct->uploaded()) << "the indices are left to the steps";
    std::size_t steps = 0;
    while (sliced.slicesBeforeTheDraw && direct->uploadNextSlice())
    {
      ++steps;
    }
    // The allocation, then the slices.
    EXPECT_EQ(steps, sliced.slicesBeforeTheDraw ? 1 + (ids + slice - 1) / slice : 0);
    window->Render();
    EXPECT_TRUE(direct->uploaded());
    const Frame actual(window);

    vtkNew<vtkPolyDataMapper> reference;
    const Frame expected = draw(reference, mesh, sphere);
    ASSERT_GT(shownPixels(expected), windowSide * windowSide / 10);
    EXPECT_LE(pexora::test::differingPixels(expected, actual, 2.5), 10);
  }
}
