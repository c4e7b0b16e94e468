/*
 * Builds the plain VTK scene that Pexora is measured against. loadSequentially() reads the model
 * files one after another, and buildSequentialScene() pairs that list by position with the
 * built-in dataset, adds labels, axes and texts, and sets up window, interactor and camera, with
 * depth peeling if asked. The scene keeps the two volume properties and the mode label, through
 * which showMode() later changes the picture without rebuilding it.
 */
#include "SequentialScene.h"

#include "Dataset.h"
#include "DatasetFolder.h"
#include "DisplayModeTable.h"
#include "SceneLayout.h"
#include "VolumeProperty.h"
#include "VrmlImport.h"
#include "WindowLayout.h"

#include <vtkActor.h>
#include <vtkAxes.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkTextProperty.h>
#include <vtkVectorText.h>

namespace bench
{
namespace
{
// The actor refers to the given property and does not copy it, so a later change to the property
// shows on the actor.
vtkSmartPointer<vtkActor> makeModelActor(vtkPolyData* model, vtkProperty* property)
{
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputData(model);
  // Without this, scalars in the model's data could colour the surface in place of the property.
  mapper->ScalarVisibilityOff();
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->SetProperty(property);
  return actor;
}

// A follower turns to face the camera it is given, so this must be the camera the renderer draws
// with.
vtkSmartPointer<vtkFollower> makeLabel(const pexora::LabelRow& row, vtkCamera* camera)
{
  vtkNew<vtkVectorText> text;
  text->SetText(row.text);
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(text->GetOutputPort());
  vtkNew<vtkFollower> label;
  label->SetMapper(mapper);
  // In the barrels' colour, as the viewer draws them.
  const pexora::Colour& barrel = pexora::builtInDataset().models.front().colour;
  // Takes the first model of the dataset as the barrels, so the order of the models matters here.
  label->GetProperty()->SetColor(barrel.red, barrel.green, barrel.blue);
  label->SetPosition(row.position[0], row.position[1], row.position[2]);
  label->SetScale(row.scale, row.scale, row.scale);
  label->SetCamera(camera);
  return label;
}

vtkSmartPointer<vtkActor> makeAxes()
{
  vtkNew<vtkAxes> axes;
  axes->SetOrigin(pexora::axesOrigin[0], pexora::axesOrigin[1], pexora::axesOrigin[2]);
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(axes->GetOutputPort());
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  return actor;
}

// The position is in pixels from the window's lower left corner. The black text relies on the
// white background set below.
vtkSmartPointer<vtkTextActor> makeText(const char* text, int x, int y, int fontSize)
{
  vtkNew<vtkTextActor> actor;
  actor->SetDisplayPosition(x, y);
  actor->GetTextProperty()->SetColor(0, 0, 0);
  actor->GetTextProperty()->SetFontSize(fontSize);
  actor->SetInput(text);
  return actor;
}
}

// Adds an entry for a file even when its geometry is null, which keeps the positions in step with
// the dataset's models.
std::vector<vtkSmartPointer<vtkPolyData>> loadSequentially()
{
  std::vector<vtkSmartPointer<vtkPolyData>> models;
  for (const std::string& file : pexora::modelPaths())
  {
    models.push_back(pexora::importLastShape(file).geometry);
  }
  return models;
}

SequentialScene buildSequentialScene(
  const std::vector<vtkSmartPointer<vtkPolyData>>& models, FloorDrawing drawing)
{
  SequentialScene scene;
  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkCamera> camera;

  // The reference layout, whose placement changes no point.
  const pexora::Dataset& dataset = pexora::builtInDataset();
  using pexora::DatasetRole;
  // The dataset must have a model in both roles, since the found index is used directly.
  scene.deprivedProperty =
    pexora::makeVolumeProperty(dataset.models.at(*pexora::roleIndex(dataset, DatasetRole::Deprived)));
  scene.controlProperty =
    pexora::makeVolumeProperty(dataset.models.at(*pexora::roleIndex(dataset, DatasetRole::Control)));
  // The models must be in the dataset's order; a list that is too short makes at() throw.
  for (size_t m = 0; m < dataset.models.size(); ++m)
  {
    const pexora::DatasetModel& model = dataset.models[m];
    if (model.role != DatasetRole::Control && model.role != DatasetRole::Deprived)
    {
      vtkNew<vtkProperty> property;
      property->SetColor(model.colour.red, model.colour.green, model.colour.blue);
      property->SetOpacity(model.opacity);
      renderer->AddActor(makeModelActor(models.at(m), property));
      continue;
    }
    // Shared with the scene rather than made anew, because showMode() reaches the volumes through
    // these two properties.
    vtkProperty* property = model.role == DatasetRole::Control ? scene.controlProperty : scene.deprivedProperty;
    vtkSmartPointer<vtkActor> volume = makeModelActor(models.at(m), property);
    // Moves the actor and leaves the points of the model as they were loaded.
    volume->AddPosition(0, 0, model.drawnRaise);
    renderer->AddActor(volume);
  }

  renderer->AddActor(makeLabel(pexora::labelTable[1], camera));
  renderer->AddActor(makeLabel(pexora::labelTable[0], camera));
  renderer->AddActor(makeAxes());
  vtkSmartPointer<vtkTextActor> credit = makeText(pexora::creditText,
    pexora::creditPosition[0], pexora::creditPosition[1], pexora::creditFontSize);
  credit->SetTextScaleModeToProp();
  renderer->AddActor(credit);
  // Kept in the scene so that showMode() can replace its text.
  scene.modeLabel = makeText(pexora::displayModes[0].label, 550, 50, 10);
  renderer->AddActor(scene.modeLabel);
  renderer->SetBackground(1, 1, 1);

  vtkNew<vtkRenderWindow> window;
  window->AddRenderer(renderer);
  window->SetSize(pexora::windowSize[0], pexora::windowSize[1]);
  window->SetWindowName(pexora::windowName);
  if (drawing == FloorDrawing::DepthPeeling)
  {
    // As the viewer sets it up (viewer/Scene.cxx); peeling needs alpha
    // planes, and with multisampling Mesa draws no translucent surface.
    renderer->SetUseDepthPeeling(1);
    // Peeling stops after 8 layers, or sooner once a layer changes no more than a tenth of the
    // pixels: 64000 in an 800x800 window.
    renderer->SetMaximumNumberOfPeels(8);
    renderer->SetOcclusionRatio(0.1);
    // Alpha planes and multisampling are fixed when the window is created, so both are set before
    // the first render.
    window->SetAlphaBitPlanes(1);
    window->SetMultiSamples(0);
  }

  vtkNew<vtkRenderWindowInteractor> interactor;
  interactor->SetRenderWindow(window);
  vtkNew<vtkInteractorStyleTrackballCamera> style;
  interactor->SetInteractorStyle(style);

  camera->SetFocalPoint(
    pexora::cameraFocalPoint[0], pexora::cameraFocalPoint[1], pexora::cameraFocalPoint[2]);
  camera->SetPosition(
    pexora::cameraPosition[0], pexora::cameraPosition[1], pexora::cameraPosition[2]);
  camera->SetViewUp(pexora::cameraViewUp[0], pexora::cameraViewUp[1], pexora::cameraViewUp[2]);
  renderer->SetActiveCamera(camera);
  // Needs the actors added and the camera placed and active, since it fits the near and far planes
  // to what that camera sees.
  renderer->ResetCameraClippingRange();

  scene.renderer = renderer;
  scene.window = window;
  scene.interactor = interactor;
  return scene;
}

// Changes the opacities and the label but draws nothing: the new mode shows at the next render. A
// mode beyond the table makes at() throw before anything is changed.
void showMode(SequentialScene& scene, std::size_t mode)
{
  const pexora::DisplayMode& shown = pexora::displayModes.at(mode);
  scene.deprivedProperty->SetOpacity(shown.deprivedOpacity);
  scene.controlProperty->SetOpacity(shown.controlOpacity);
  scene.modeLabel->SetInput(shown.label);
}
}
