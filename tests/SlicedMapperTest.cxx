#include "CaseName.h"
#include "FrameCapture.h"
#include "SlicedMapper.h"

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
using pexora::test::Frame;
using pexora::test::Rgb;

// A sphere of 19,600 triangles, coloured cell by cell when asked: each
// cell's colour is looked up by its number in the draw, which restarts in
// every slice.
vtkSmartPointer<vtkPolyData> makeSphere(bool cellColours)
{
  vtkNew<vtkSphereSource> sphere;
  sphere->SetThetaResolution(140);
  sphere->SetPhiResolution(72);
  sphere->SetRadius(100);
  sphere->Update();
  vtkSmartPointer<vtkPolyData> surface = sphere->GetOutput();
  if (cellColours)
  {
    vtkNew<vtkFloatArray> band;
    band->SetName("band");
    const vtkIdType cells = surface->GetNumberOfCells();
    for (vtkIdType c = 0; c < cells; ++c)
    {
      band->InsertNextValue(static_cast<float>(c % 997) / 996.0f);
    }
    surface->GetCellData()->SetScalars(band);
  }
  return surface;
}

// The frame of the sphere drawn by the mapper, far from the origin as the
// scene is.
Frame draw(vtkPolyDataMapper* mapper, vtkPolyData* surface, bool cellColours)
{
  mapper->SetInputData(surface);
  mapper->SetScalarVisibility(cellColours);
  mapper->SetScalarRange(0, 1);
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->SetPosition(4000, -3000, 5000);
  vtkNew<vtkRenderer> renderer;
  renderer->SetBackground(1, 1, 1);
  renderer->AddActor(actor);
  renderer->ResetCamera();
  renderer->GetActiveCamera()->Azimuth(30);
  renderer->ResetCameraClippingRange();
  vtkNew<vtkRenderWindow> window;
  window->SetOffScreenRendering(1);
  window->SetSize(240, 240);
  window->AddRenderer(renderer);
  window->Render();
  return Frame(window);
}

struct SliceCase
{
  const char* name;
  vtkIdType trianglesPerSlice;
  bool cellColours;
  int slices; // 0: drawn whole
};

PEXORA_CASE_NAMED_BY(SliceCase, name);

class SlicedDraw : public testing::TestWithParam<SliceCase>
{
};

// Sliced or whole, the picture is VTK's own.
TEST_P(SlicedDraw, DrawsWhatOneDrawDraws)
{
  const SliceCase& c = GetParam();
  vtkSmartPointer<vtkPolyData> surface = makeSphere(c.cellColours);
  vtkNew<vtkPolyDataMapper> whole;
  const Frame expected = draw(whole, surface, c.cellColours);
  vtkNew<pexora::SlicedMapper> sliced;
  sliced->SetTrianglesPerSlice(c.trianglesPerSlice);
  const Frame drawn = draw(sliced, surface, c.cellColours);

  EXPECT_EQ(sliced->GetSlicesDrawn(), c.slices);
  const int sphere = expected.count([](const Rgb& p) { return !pexora::test::isWhite(p); });
  ASSERT_GT(sphere, 10000) << "the sphere fills much of the frame";
  EXPECT_LE(pexora::test::differingPixels(expected, drawn, 2.5), 10);
}

INSTANTIATE_TEST_SUITE_P(Slices, SlicedDraw,
  testing::Values(SliceCase{ "whole", 1 << 16, false, 0 },
    SliceCase{ "uneven_slices", 3000, false, 7 },
    SliceCase{ "cell_colours_in_slices", 3000, true, 7 },
    SliceCase{ "one_triangle_slices", 1, false, 19600 }),
  [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// Aborted during a slice, the draw stops before the next one: a frame that
// gives way to input does so inside one large model.
TEST(SlicedDraw, StopsAtTheSliceAfterAnAbort)
{
  vtkNew<pexora::SlicedMapper> sliced;
  sliced->SetTrianglesPerSlice(3000);
  vtkNew<vtkCallbackCommand> abortRender;
  abortRender->SetCallback([](vtkObject*, unsigned long, void* window, void*) {
    static_cast<vtkRenderWindow*>(window)->SetAbortRender(1);
  });
  int progressSeen = 0;
  vtkNew<vtkCallbackCommand> countProgress;
  countProgress->SetClientData(&progressSeen);
  countProgress->SetCallback(
    [](vtkObject*, unsigned long, void* seen, void*) { ++*static_cast<int*>(seen); });
  sliced->AddObserver(pexora::SlicedMapper::SliceDrawnEvent, countProgress);

  vtkSmartPointer<vtkPolyData> surface = makeSphere(false);
  sliced->SetInputData(surface);
  vtkNew<vtkActor> actor;
  actor->SetMapper(sliced);
  vtkNew<vtkRenderer> renderer;
  renderer->AddActor(actor);
  vtkNew<vtkRenderWindow> offscreen;
  offscreen->SetOffScreenRendering(1);
  offscreen->SetSize(120, 120);
  offscreen->AddRenderer(renderer);
  offscreen->Render();
  ASSERT_EQ(sliced->GetSlicesDrawn(), 7);
  ASSERT_EQ(progressSeen, 6);

  // Set at the first slice's end, as the viewer's interactor sets it when
  // input has arrived.
  abortRender->SetClientData(offscreen.Get());
  sliced->AddObserver(pexora::SlicedMapper::SliceDrawnEvent, abortRender);
  renderer->GetActiveCamera()->Azimuth(10);
  offscreen->Render();
  EXPECT_EQ(sliced->GetSlicesDrawn(), 1);
  EXPECT_EQ(progressSeen, 7);
}
}
