#include "BarrelMap.h"

#include "FiguresPanel.h"
#include "MapColors.h"
#include "MapFigures.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkCoordinate.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkScalarBarActor.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <cmath>
#include <map>

namespace pexora
{
namespace
{
constexpr int valueFontSize = 14;
constexpr int nameFontSize = 12;
constexpr int noteFontSize = 14;
constexpr int barFontSize = 14;
// A rim around each barrel, so that a white one shows on the white
// background: a dark copy a little wider and a little lower.
constexpr double rimScale = 1.03;
constexpr double rimColor[3] = { 0.35, 0.35, 0.35 };
// Where an absent barrel's texts lie.
constexpr std::array<double, 3> background = { 1, 1, 1 };
// The field is drawn smaller and to the left, to leave the colour bar room
// on the right: fractions of the window's width.
constexpr double fieldZoom = 0.82;
constexpr double fieldShift = 0.07;

void setUpLabel(vtkTextActor* text, int fontSize, bool bold, int verticalJustification)
{
  text->GetPositionCoordinate()->SetCoordinateSystemToWorld();
  vtkTextProperty* property = text->GetTextProperty();
  property->SetFontSize(fontSize);
  property->SetBold(bold);
  property->SetJustificationToCentered();
  property->SetVerticalJustification(verticalJustification);
  text->SetVisibility(0);
}

// Dark fills get white letters, light ones black.
void setTextOn(vtkTextActor* text, const std::array<double, 3>& fill)
{
  const double luminance = 0.2126 * fill[0] + 0.7152 * fill[1] + 0.0722 * fill[2];
  const double ink = luminance < 0.45 ? 1.0 : 0.0;
  text->GetTextProperty()->SetColor(ink, ink, ink);
}

void setUpBarText(vtkTextProperty* text)
{
  text->SetFontSize(barFontSize);
  text->SetColor(0, 0, 0);
  text->ShadowOff();
  text->ItalicOff();
  text->BoldOff();
  text->SetFontFamilyToArial();
}
}

BarrelMap::BarrelMap()
  : ColorBar(vtkSmartPointer<vtkScalarBarActor>::New())
  , Note(vtkSmartPointer<vtkTextActor>::New())
  , HiddenVolume(vtkSmartPointer<vtkProperty>::New())
{
  this->HiddenVolume->SetOpacity(0.0);
  this->ColorBar->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  this->ColorBar->SetPosition(0.83, 0.18);
  this->ColorBar->SetWidth(0.16);
  this->ColorBar->SetHeight(0.62);
  this->ColorBar->SetNumberOfLabels(5);
  this->ColorBar->SetLabelFormat("%.1f");
  this->ColorBar->SetBarRatio(0.3);
  this->ColorBar->UnconstrainedFontSizeOn();
  setUpBarText(this->ColorBar->GetTitleTextProperty());
  setUpBarText(this->ColorBar->GetLabelTextProperty());
  this->ColorBar->GetTitleTextProperty()->BoldOn();
  this->ColorBar->SetVisibility(0);

  // The upper right corner: the upper left one says where help is.
  this->Note->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  this->Note->SetPosition(0.988, 0.988);
  vtkTextProperty* note = this->Note->GetTextProperty();
  note->SetFontSize(noteFontSize);
  note->SetColor(0.1, 0.1, 0.1);
  note->SetJustificationToRight();
  note->SetVerticalJustificationToTop();
  this->Note->SetVisibility(0);
}

BarrelMap::~BarrelMap() = default;

void BarrelMap::attach(const Parts& parts)
{
  this->Scene = parts;
  vtkRenderer* renderer = parts.renderer;
  for (std::size_t b = 0; b < parts.barrels.size(); ++b)
  {
    vtkNew<vtkTextActor> value;
    setUpLabel(value, valueFontSize, true, VTK_TEXT_TOP);
    vtkNew<vtkTextActor> name;
    setUpLabel(name, nameFontSize, false, VTK_TEXT_BOTTOM);
    name->SetInput(b < parts.names.size() ? parts.names[b].c_str() : "");
    vtkNew<vtkProperty> flat;
    flat->LightingOff();
    flat->SetOpacity(1.0);
    vtkNew<vtkActor> rim;
    rim->GetProperty()->LightingOff();
    rim->GetProperty()->SetColor(rimColor[0], rimColor[1], rimColor[2]);
    rim->SetVisibility(0);
    renderer->AddActor(rim);
    this->Rims.push_back(rim);
    // Made when a barrel turns out absent: most datasets have none.
    this->Outlines.emplace_back();
    renderer->AddActor2D(value);
    renderer->AddActor2D(name);
    this->Values.push_back(value);
    this->Names.push_back(name);
    this->Flat.push_back(flat);
  }
  renderer->AddActor2D(this->ColorBar);
  renderer->AddActor2D(this->Note);
  renderer->AddObserver(vtkCommand::StartEvent, this);
}

bool BarrelMap::shownAbsent(std::size_t barrel) const
{
  return this->Outlines[barrel] && this->Outlines[barrel]->GetVisibility();
}

const double* BarrelMap::barrelColor(std::size_t barrel) const
{
  return this->Flat[barrel]->GetColor();
}

void BarrelMap::step()
{
  if (!this->Scene.renderer)
  {
    return;
  }
  if (this->Figure < 0)
  {
    this->Figure = 0;
    this->enter();
  }
  else if (this->Figure + 1 < static_cast<int>(mapFigures.size()))
  {
    ++this->Figure;
  }
  else
  {
    this->leave();
    this->Figure = -1;
    return;
  }
  this->refresh();
}

void BarrelMap::Execute(vtkObject*, unsigned long, void*)
{
  if (this->active())
  {
    this->refresh();
  }
}

void BarrelMap::enter()
{
  vtkRenderer* renderer = this->Scene.renderer;
  this->Camera = cameraState(renderer);
  this->Parallel = renderer->GetActiveCamera()->GetParallelProjection();
  this->TopWasActive = this->Scene.view && this->Scene.view().view == ShownView::Top;

  // Hidden through their properties: the level of detail sets each model's
  // visibility from its opacity at every frame, and the legend and the
  // pointer's names look at the opacity too. The display modes keep setting
  // the properties of their own meanwhile.
  this->VolumeProperties.clear();
  for (vtkActor* volume : this->Scene.volumes)
  {
    this->VolumeProperties.emplace_back(volume->GetProperty());
    volume->SetProperty(this->HiddenVolume);
  }
  this->HiddenVisibility.clear();
  for (vtkProp* other : this->Scene.others)
  {
    this->HiddenVisibility.push_back(other->GetVisibility());
    other->SetVisibility(0);
  }

  this->BarrelProperties.clear();
  this->BarrelVisibility.clear();
  for (std::size_t b = 0; b < this->Scene.barrels.size(); ++b)
  {
    vtkActor* barrel = this->Scene.barrels[b];
    this->BarrelProperties.emplace_back(barrel->GetProperty());
    this->BarrelVisibility.push_back(barrel->GetVisibility());
    barrel->SetProperty(this->Flat[b]);
    barrel->SetVisibility(1);

    double* bounds = barrel->GetBounds();
    const bool placed = bounds && vtkMath::AreBoundsInitialized(bounds);
    if (placed)
    {
      // On the barrel's top face, which the camera sees.
      const double x = (bounds[0] + bounds[1]) / 2;
      const double y = (bounds[2] + bounds[3]) / 2;
      this->Values[b]->GetPositionCoordinate()->SetValue(x, y, bounds[5]);
      this->Names[b]->GetPositionCoordinate()->SetValue(x, y, bounds[5]);
    }
    this->Values[b]->SetVisibility(placed);
    this->Names[b]->SetVisibility(placed);
    vtkActor* rim = this->Rims[b];
    rim->SetVisibility(placed);
    if (placed)
    {
      // Wider around the barrel's own middle and a little lower, wholly
      // behind the barrel seen from above (also into an open one): only
      // its edge shows.
      rim->SetMapper(barrel->GetMapper());
      rim->SetOrigin((bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2, bounds[4]);
      rim->SetScale(rimScale, rimScale, 1.0);
      rim->SetPosition(0, 0, -0.03 * (bounds[5] - bounds[4]));
    }
  }
  const std::vector<std::optional<MapSpot>> absent = absentBarrelSpots(this->Scene.barrels, this->Scene.places);
  for (std::size_t b = 0; b < absent.size(); ++b)
  {
    if (absent[b])
    {
      if (!this->Outlines[b])
      {
        this->Outlines[b] = makeOutline();
        this->Scene.renderer->AddActor(this->Outlines[b]);
      }
      placeOutline(this->Outlines[b], *absent[b]);
      const MapSpot& spot = *absent[b];
      this->Values[b]->GetPositionCoordinate()->SetValue(spot.centre.data());
      this->Names[b]->GetPositionCoordinate()->SetValue(spot.centre.data());
      this->Values[b]->SetVisibility(1);
      this->Names[b]->SetVisibility(1);
    }
  }
  this->Note->SetVisibility(1);

  this->placeCamera();
}

void BarrelMap::placeCamera()
{
  if (!this->Scene.topView)
  {
    return;
  }
  this->Scene.topView->lookDown();
  vtkRenderer* renderer = this->Scene.renderer;
  vtkCamera* camera = renderer->GetActiveCamera();
  camera->Zoom(fieldZoom);
  double right[3];
  vtkMath::Cross(camera->GetDirectionOfProjection(), camera->GetViewUp(), right);
  vtkMath::Normalize(right);
  const double height =
    2 * camera->GetDistance() * std::tan(vtkMath::RadiansFromDegrees(camera->GetViewAngle() / 2));
  const double shift = fieldShift * height * renderer->GetTiledAspectRatio();
  double position[3], focal[3];
  camera->GetPosition(position);
  camera->GetFocalPoint(focal);
  for (int axis = 0; axis < 3; ++axis)
  {
    position[axis] += shift * right[axis];
    focal[axis] += shift * right[axis];
  }
  camera->SetPosition(position);
  camera->SetFocalPoint(focal);
  // Without perspective, as a map is drawn: each barrel's outline as seen
  // from straight above, its walls unseen, at the same size as before.
  camera->SetParallelScale(height / 2);
  camera->ParallelProjectionOn();
  renderer->ResetCameraClippingRange();
}

void BarrelMap::leave()
{
  for (std::size_t b = 0; b < this->Scene.barrels.size(); ++b)
  {
    this->Scene.barrels[b]->SetProperty(this->BarrelProperties[b]);
    this->Scene.barrels[b]->SetVisibility(this->BarrelVisibility[b]);
    this->Values[b]->SetVisibility(0);
    this->Names[b]->SetVisibility(0);
    this->Rims[b]->SetVisibility(0);
    if (this->Outlines[b])
    {
      this->Outlines[b]->SetVisibility(0);
    }
  }
  for (std::size_t v = 0; v < this->Scene.volumes.size(); ++v)
  {
    this->Scene.volumes[v]->SetProperty(this->VolumeProperties[v]);
  }
  std::size_t hidden = 0;
  for (vtkProp* other : this->Scene.others)
  {
    other->SetVisibility(this->HiddenVisibility[hidden++]);
  }
  this->ColorBar->SetVisibility(0);
  this->Note->SetVisibility(0);
  if (this->Scene.modeLabel && this->Scene.view && this->Scene.modeText)
  {
    this->Scene.modeLabel->SetInput(this->Scene.modeText(this->Scene.view().mode).c_str());
  }
  applyCameraState(this->Scene.renderer, this->Camera);
  this->Scene.renderer->GetActiveCamera()->SetParallelProjection(this->Parallel);
  if (this->Scene.topView)
  {
    this->Scene.topView->setActive(this->TopWasActive);
  }
}

void BarrelMap::refresh()
{
  const MapFigure& figure = mapFigures[static_cast<std::size_t>(this->Figure)];
  if (this->Scene.modeLabel)
  {
    // Again at each frame: a display mode stepped meanwhile sets its own.
    const std::string label = std::string("map: ") + figure.title + " (" + figure.unit + ")";
    this->Scene.modeLabel->SetInput(label.c_str());
  }

  const FiguresPanel* panel = this->Scene.figures;
  if (!panel || !panel->hasFigures())
  {
    for (std::size_t b = 0; b < this->Flat.size(); ++b)
    {
      this->Flat[b]->SetColor(undefinedColor[0], undefinedColor[1], undefinedColor[2]);
      const bool absent = this->shownAbsent(b);
      this->Values[b]->SetInput(absent ? "NA" : "");
      if (absent)
      {
        setTextOn(this->Values[b], background);
        setTextOn(this->Names[b], background);
      }
    }
    const std::string why = panel && !panel->problem().empty() ? "No figures: " + panel->problem()
                                                               : std::string("Computing figures ...");
    this->Note->SetInput(why.c_str());
    this->ColorBar->SetVisibility(0);
    return;
  }

  const measure::DatasetFigures& figures = panel->figuresShown();
  const std::size_t f = static_cast<std::size_t>(this->Figure);
  std::vector<double> values;
  for (std::size_t b = 0; b < this->Flat.size(); ++b)
  {
    values.push_back(mapValue(figures, f, b));
  }
  const std::array<double, 2> range = mapRange(values, figure.kind);
  // Built again only when the figure or its range changed: the colour bar
  // lays itself out anew for a new table.
  if (!this->Colors || this->ColorsFor != this->Figure || this->ColorsRange != range)
  {
    this->Colors = mapColors(figure, range);
    this->ColorsFor = this->Figure;
    this->ColorsRange = range;
    this->ColorBar->SetLookupTable(this->Colors);
  }
  // A long title on two lines, to fit above the bar.
  std::string title = figure.title;
  const std::size_t middle = title.size() > 16 ? title.find(' ', title.size() / 2 - 3) : std::string::npos;
  if (middle != std::string::npos)
  {
    title[middle] = '\n';
  }
  title += std::string("\n(") + figure.unit + ")";
  this->ColorBar->SetTitle(title.c_str());
  this->ColorBar->SetVisibility(1);

  // One line per reason, naming its barrels.
  std::map<std::string, std::string> undefined;
  for (std::size_t b = 0; b < this->Flat.size(); ++b)
  {
    const std::array<double, 3> color = mapColor(this->Colors, values[b]);
    this->Flat[b]->SetColor(color[0], color[1], color[2]);
    this->Values[b]->SetInput(mapValueText(values[b], figure.kind).c_str());
    // An absent barrel's texts lie on the background.
    const bool absent = this->shownAbsent(b);
    setTextOn(this->Values[b], absent ? background : color);
    setTextOn(this->Names[b], absent ? background : color);
    if (!std::isfinite(values[b]) && this->Values[b]->GetVisibility())
    {
      std::string& names = undefined[mapValueWhy(figures, f, b)];
      names += (names.empty() ? "" : ", ") + std::string(this->Names[b]->GetInput());
    }
  }
  std::string note;
  for (const auto& [why, names] : undefined)
  {
    note += (note.empty() ? "" : "\n") + std::string("NA (grey) ") + names + ": " + why;
  }
  this->Note->SetInput(note.c_str());
}
}
