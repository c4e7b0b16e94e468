#ifndef PEXORA_BENCH_SEQUENTIAL_SCENE_H
#define PEXORA_BENCH_SEQUENTIAL_SCENE_H

#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>

#include <cstddef>
#include <vector>

namespace bench
{
// The viewer's start-up scene as a straightforward program would build it:
// one file after another in this process, plain actors, and VTK's default
// renderer and window settings. The floor Pexora's own loading is held to.
struct SequentialScene
{
  vtkSmartPointer<vtkRenderer> renderer;
  vtkSmartPointer<vtkRenderWindow> window;
  vtkSmartPointer<vtkRenderWindowInteractor> interactor;
  vtkSmartPointer<vtkProperty> deprivedProperty;
  vtkSmartPointer<vtkProperty> controlProperty;
  vtkSmartPointer<vtkTextActor> modeLabel;
};

// How the floor draws translucent surfaces: VTK's default single-pass blend,
// which loses the order among them, or the viewer's depth peeling, which
// keeps it (the same work as the viewer's still frames).
enum class FloorDrawing
{
  Default,
  DepthPeeling,
};

// The 21 models in table order (19 barrels, deprived, control), imported one
// after another; a file that yields nothing gives a null entry.
std::vector<vtkSmartPointer<vtkPolyData>> loadSequentially();

// Everything but rendering: actors, labels, axes, texts, window, camera.
SequentialScene buildSequentialScene(
  const std::vector<vtkSmartPointer<vtkPolyData>>& models, FloorDrawing drawing);

// Applies one of the viewer's display modes: volume opacities and label.
void showMode(SequentialScene& scene, std::size_t mode);
}

#endif
