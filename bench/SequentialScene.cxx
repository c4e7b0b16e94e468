/*
 * Loads the models one after another and assembles them into a VTK scene whose display mode can
 * change without a rebuild. loadSequentially returns the geometries in a fixed order, and
 * buildSequentialScene relies on that order to pair each one with its table row. The returned
 * scene shares two property objects and a text actor with the renderer, which is how showMode
 * reaches what is drawn. Nothing here renders or starts the interactor; that is left to the
 * caller.
 */
#include "SequentialScene.h"

#include "DisplayModes.h"
#include "SceneTables.h"
#include "VrmlImport.h"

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
// The actor keeps a reference to the property rather than a copy, so later changes to the property
// show on the actor.
vtkSmartPointer<vtkActor> makeModelActor(vtkPolyData* model, vtkProperty* property)
{
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputData(model);
  // With scalars visible, any colour data in the model would override the property's colour.
  mapper->ScalarVisibilityOff();
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->SetProperty(property);
  return actor;
}

vtkSmartPointer<vtkProperty> makeVolumeProperty(const pexora::VolumeRow& row)
{
  vtkNew<vtkProperty> property;
  property->SetColor(row.color[0], row.color[1], row.color[2]);
  property->SetAmbientColor(row.color[0], row.color[1], row.color[2]);
  property->SetDiffuseColor(row.color[0], row.color[1], row.color[2]);
  property->SetSpecularColor(row.color[0], row.color[1], row.color[2]);
  property->SetOpacity(row.opacity);
  return property;
}

// A follower keeps turning towards the camera it is given, so this has to be the camera the
// renderer draws with; buildSequentialScene makes it active further down.
vtkSmartPointer<vtkFollower> makeLabel(const pexora::LabelRow& row, vtkCamera* camera)
{
  vtkNew<vtkVectorText> text;
  text->SetText(row.text);
  vtkNew<vtkPolyDataMapper> mapper;
  // The connection keeps the text source alive after the local pointer goes out of scope.
  mapper->SetInputConnection(text->GetOutputPort());
  vtkNew<vtkFollower> label;
  label->SetMapper(mapper);
  label->GetProperty()->SetColor(
    pexora::barrelColor[0], pexora::barrelColor[1], pexora::barrelColor[2]);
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

// The order is a contract with buildSequentialScene: the barrels in table order, then the deprived
// volume, then the control volume.
std::vector<vtkSmartPointer<vtkPolyData>> loadSequentially()
{
  std::vector<vtkSmartPointer<vtkPolyData>> models;
  for (const pexora::BarrelRow& row : pexora::barrelTable)
  {
    models.push_back(pexora::importLastShape(row.file).geometry);
  }
  models.push_back(pexora::importLastShape(pexora::deprivedVolume.file).geometry);
  models.push_back(pexora::importLastShape(pexora::controlVolume.file).geometry);
  return models;
}

// Needs at least two more models than barrelTable has rows; with fewer, at() throws
// std::out_of_range.
SequentialScene buildSequentialScene(
  const std::vector<vtkSmartPointer<vtkPolyData>>& models, FloorDrawing drawing)
{
  SequentialScene scene;
  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkCamera> camera;

  for (size_t i = 0; i < pexora::barrelTable.size(); ++i)
  {
    vtkNew<vtkProperty> property;
    property->SetColor(pexora::barrelColor[0], pexora::barrelColor[1], pexora::barrelColor[2]);
    property->SetOpacity(pexora::barrelTable[i].opacity);
    renderer->AddActor(makeModelActor(models.at(i), property));
  }
  // The two volumes follow the barrels: with three barrel rows, index 3 would be the deprived
  // volume and index 4 the control volume.
  const size_t volumes = pexora::barrelTable.size();
  scene.deprivedProperty = makeVolumeProperty(pexora::deprivedVolume);
  scene.controlProperty = makeVolumeProperty(pexora::controlVolume);
  renderer->AddActor(makeModelActor(models.at(volumes), scene.deprivedProperty));
  vtkSmartPointer<vtkActor> control = makeModelActor(models.at(volumes + 1), scene.controlProperty);
  // This shifts the actor along z and leaves the model's own points unchanged.
  control->AddPosition(0, 0, pexora::controlVolume.zOffset);
  renderer->AddActor(control);

  renderer->AddActor(makeLabel(pexora::labelTable[1], camera));
  renderer->AddActor(makeLabel(pexora::labelTable[0], camera));
  renderer->AddActor(makeAxes());
  vtkSmartPointer<vtkTextActor> credit = makeText(pexora::creditText,
    pexora::creditPosition[0], pexora::creditPosition[1], pexora::creditFontSize);
  // In this mode the text is scaled to fit the actor's rectangle.
  credit->SetTextScaleModeToProp();
  renderer->AddActor(credit);
  // The label starts with mode 0 while the starting opacities come from the volume rows, so the
  // two tables must agree until showMode is first called.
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
    // Peeling stops after eight layers, or sooner once a layer touches less than a tenth of the
    // viewport's pixels.
    renderer->SetMaximumNumberOfPeels(8);
    renderer->SetOcclusionRatio(0.1);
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
  // The range is computed from the active camera and the bounds of the visible actors, so this
  // comes after both are set. Unlike ResetCamera, it keeps the position and focal point chosen
  // above.
  renderer->ResetCameraClippingRange();

  scene.renderer = renderer;
  scene.window = window;
  scene.interactor = interactor;
  return scene;
}

// An invalid mode makes at() throw before anything has changed. The new opacities and label appear
// at the next render, which the caller has to trigger.
void showMode(SequentialScene& scene, std::size_t mode)
{
  const pexora::DisplayMode& shown = pexora::displayModes.at(mode);
  scene.deprivedProperty->SetOpacity(shown.deprivedOpacity);
  scene.controlProperty->SetOpacity(shown.controlOpacity);
  scene.modeLabel->SetInput(shown.label);
}
}
