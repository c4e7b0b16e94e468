#ifndef PEXORA_SCENE_H
#define PEXORA_SCENE_H

#include "Dataset.h"
#include "Desk.h"
#include "DisplayModes.h"
#include "LevelOfDetail.h"
#include "PageSaver.h"
#include "PointerNames.h"

#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextActor.h>

#include <functional>
#include <string>
#include <vector>

namespace pexora
{
// The whole viewer scene, built once from a dataset. The viewer, the tests
// and the tools all build it through buildScene().
struct Scene
{
  // What is shown: the reference layout (builtInDataset()) or what a
  // dataset file names.
  Dataset dataset;
  // Every model in the dataset's order, and the files it was read from;
  // then the barrels, in the same order, and the volumes. A volume the
  // dataset lacks has an actor without geometry that is not drawn, so that
  // the display modes and the legend need not ask.
  std::vector<vtkSmartPointer<vtkActor>> models;
  std::vector<std::string> modelFiles;
  std::vector<vtkSmartPointer<vtkActor>> barrelActors;
  vtkSmartPointer<vtkActor> deprivedActor;
  vtkSmartPointer<vtkActor> controlActor;
  vtkSmartPointer<vtkProperty> deprivedProperty;
  vtkSmartPointer<vtkProperty> controlProperty;
  vtkSmartPointer<vtkFollower> c1Label;
  vtkSmartPointer<vtkFollower> e3Label;
  vtkSmartPointer<vtkActor> axesActor;
  vtkSmartPointer<vtkTextActor> creditActor;
  vtkSmartPointer<vtkRenderer> renderer;
  vtkSmartPointer<vtkRenderWindow> window;
  vtkSmartPointer<vtkRenderWindowInteractor> interactor;
  vtkSmartPointer<myEventClass> displayModeCycler;
  vtkSmartPointer<vtkInteractorStyleTrackballCamera> style;
  vtkSmartPointer<LevelOfDetail> levelOfDetail;
  // The keys (KeyTable.h) and what they show: help and figures panels, top
  // view, barrel maps; and the legend.
  vtkSmartPointer<Desk> desk;
  // x: the scene as a web page.
  vtkSmartPointer<PageSaver> pageSaver;
  // The name of the model under the resting pointer.
  vtkSmartPointer<PointerNames> pointerNames;
  // The window was asked to close while the files were read.
  bool quitWhileLoading = false;
};

enum class WindowOpening
{
  AfterLoading, // nothing is rendered before showFirstFrame()
  WhileLoading, // the window opens with the texts, labels and axes while the files are read
};

// Loads the dataset's models from their files within `folder` ("." is the
// working folder, as the viewer has it: see CommandLine.h) and builds the
// renderer, window, interactor, display-mode cycler and camera. Opened while
// loading, the window shows how far reading has come once it takes long (see
// LoadingProgress); `progressShown` is called after each such frame.
Scene buildScene(const Dataset& dataset, const std::string& folder,
  WindowOpening opening = WindowOpening::AfterLoading,
  std::function<void(vtkRenderWindow*)> progressShown = {});

// Renders the first frame; the labels face the camera from it on. Then the
// loader's workers make the decimated copies, which they held back so far.
void showFirstFrame(Scene& scene);

// Takes the models' geometry as the scene draws it in a still frame and
// starts the work on their figures; the figures panel shows them when they
// are there. After the first frame, so as not to delay it.
void startFigures(Scene& scene);
}

#endif
