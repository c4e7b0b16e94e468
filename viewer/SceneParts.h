#ifndef PEXORA_SCENE_PARTS_H
#define PEXORA_SCENE_PARTS_H

// The steps that build a scene's view of one dataset into its own renderer:
// buildScene() takes them for the viewer's window, and the side-by-side
// window (SideBySide.h) once for each dataset it shows.

#include "Scene.h"

#include <vtkCommand.h>

#include <chrono>
#include <memory>
#include <string>

class vtkCamera;
class vtkRenderWindowInteractor;

namespace pexora
{
class ModelLoader;

// The longest a key waits while the files are read.
constexpr std::chrono::milliseconds answerWhileReading{ 20 };

// Asked to quit while the files are read, the viewer quits once they are
// in, as it did when such a key waited for the event loop.
class QuitRequest : public vtkCommand
{
public:
  static QuitRequest* New() { return new QuitRequest; }
  void Execute(vtkObject*, unsigned long, void*) override { this->requested = true; }
  bool requested = false;
};

// The renderer a dataset's view is drawn in: white, depth-peeled.
vtkSmartPointer<vtkRenderer> makeSceneRenderer();

// An empty window of this size and title on the shared display.
vtkSmartPointer<vtkRenderWindow> makeSceneWindow(int width, int height, const std::string& title);

// The reference layout's start camera.
vtkSmartPointer<vtkCamera> makeStartCamera();

// The dataset, its files within `folder`, the labels, axes and credit, the
// volumes' properties and their display-mode cycler, which observes nothing.
void startSceneParts(Scene& scene, const Dataset& dataset, const std::string& folder);

// Every model's actor, read through the loader, whose still frames give way
// to the interactor's input.
void addModels(Scene& scene, ModelLoader& loader, vtkRenderWindowInteractor* interactor);

// The renderer's props in their drawing order, models first; the credit
// only when the scene has one.
void addProps(Scene& scene);

// The decimated copies for moving frames, which the loader's workers send
// after each model; the loader lives until the last copy is taken.
void watchDetail(Scene& scene, const std::shared_ptr<ModelLoader>& loader);

// b: the figures as barrel maps over the scene's barrels.
void attachBarrelMap(Scene& scene);

void faceLabelsToCamera(Scene& scene);

bool builtIn(const Dataset& dataset);
}

#endif
