/*
 * Draws barrels as coloured ellipses seen from above, with their numbers, a colour bar and a
 * heading, in an offscreen window. The GroupMap constructor does the whole drawing: a first pass
 * over the barrels collects differences and bounds, from which the colour scale follows, and a
 * second adds the shapes and texts; then the camera is fitted to the bounds. It also stores fills
 * and centres in barrel order, which fillOf and pixelOf look up by index. write renders once more
 * and saves the frame.
 */
#include "GroupMap.h"

#include "MapColors.h"
#include "MapFigures.h"
#include "WindowPicture.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkCoordinate.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRegularPolygonSource.h>
#include <vtkScalarBarActor.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pexora
{
namespace
{
// The field takes the left part of the window, the colour bar the right.
constexpr double fieldShare = 0.78;
// Leaves 12% of room around the field, so that names above the outer barrels have some space.
constexpr double margin = 1.12;

// The shape has radius 1, so scaling by the half extents makes them the ellipse's half axes: a
// halfSize of 150 by 100 gives an ellipse 300 wide and 200 high. Lighting is off so that the
// colour on screen is the one set, not a shaded one.
vtkSmartPointer<vtkActor> ellipse(vtkAlgorithmOutput* shape, const GroupBarrel& barrel, double z)
{
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(shape);
  auto actor = vtkSmartPointer<vtkActor>::New();
  actor->SetMapper(mapper);
  actor->SetScale(barrel.halfSize[0], barrel.halfSize[1], 1);
  actor->SetPosition(barrel.centre[0], barrel.centre[1], z);
  actor->GetProperty()->LightingOff();
  return actor;
}

// Dark fills get white letters, light ones black, as on the viewer's map.
double inkOn(const std::array<double, 3>& fill)
{
  // The weights add up to 1, so a mid grey of 0.5 scores 0.5 and gets black letters, while pure
  // red scores 0.2126 and gets white ones.
  const double luminance = 0.2126 * fill[0] + 0.7152 * fill[1] + 0.0722 * fill[2];
  return luminance < 0.45 ? 1.0 : 0.0;
}

// The anchor is in world coordinates and the font size is not, so a text follows its barrel under
// the camera but does not grow or shrink with it.
vtkSmartPointer<vtkTextActor> worldText(const std::string& text, double x, double y, int fontSize, double ink,
  int verticalJustification)
{
  auto actor = vtkSmartPointer<vtkTextActor>::New();
  actor->SetInput(text.c_str());
  actor->GetPositionCoordinate()->SetCoordinateSystemToWorld();
  actor->GetPositionCoordinate()->SetValue(x, y, 1);
  vtkTextProperty* property = actor->GetTextProperty();
  property->SetFontSize(fontSize);
  property->SetFontFamilyToArial();
  property->SetColor(ink, ink, ink);
  property->SetJustificationToCentered();
  property->SetVerticalJustification(verticalJustification);
  return actor;
}

std::string countText(const GroupBarrel& barrel)
{
  return "n " + std::to_string(barrel.nA) + " / " + std::to_string(barrel.nB);
}
}

GroupMap::GroupMap(const GroupMapContent& content, int size)
{
  this->Window->SetOffScreenRendering(1);
  this->Window->SetSize(size, size);
  this->Window->AddRenderer(this->Renderer);
  this->Renderer->SetBackground(1, 1, 1);

  std::vector<double> differences;
  // Reversed extremes, which the first barrel replaces. Without barrels they stay reversed, and
  // the floor of 1.0 on width and height below still gives the camera a usable scale around 0.
  double bounds[4] = { 1e300, -1e300, 1e300, -1e300 };
  for (const GroupBarrel& barrel : content.barrels)
  {
    differences.push_back(barrel.difference());
    bounds[0] = std::min(bounds[0], barrel.centre[0] - barrel.halfSize[0]);
    bounds[1] = std::max(bounds[1], barrel.centre[0] + barrel.halfSize[0]);
    bounds[2] = std::min(bounds[2], barrel.centre[1] - barrel.halfSize[1]);
    bounds[3] = std::max(bounds[3], barrel.centre[1] + barrel.halfSize[1]);
  }
  const MapFigure figure{ "group", content.title.c_str(), content.unit.c_str(), MapKind::Diverging, { 0, 0, 0 } };
  // The range needs the differences of all barrels, so colouring has to wait for a second loop.
  const std::array<double, 2> range = mapRange(differences, MapKind::Diverging);
  const vtkSmartPointer<vtkColorTransferFunction> colors = mapColors(figure, range);

  vtkNew<vtkRegularPolygonSource> disc;
  disc->SetNumberOfSides(96);
  disc->SetRadius(1);
  vtkNew<vtkRegularPolygonSource> rim;
  rim->SetNumberOfSides(96);
  rim->SetRadius(1);
  // With the polygon off and the polyline on, the source gives just the circle's edge, drawn over
  // the filled disc.
  rim->GeneratePolygonOff();
  rim->GeneratePolylineOn();
  const int valueSize = std::max(8, size / 50);
  for (const GroupBarrel& barrel : content.barrels)
  {
    const double value = barrel.difference();
    const std::array<double, 3> fill = mapColor(colors, value);
    // Both lists grow once per barrel without skipping any, so their indexes are those of
    // content.barrels.
    this->Fills.push_back(fill);
    this->Centres.push_back(barrel.centre);
    const vtkSmartPointer<vtkActor> body = ellipse(disc->GetOutputPort(), barrel, 0);
    body->GetProperty()->SetColor(fill[0], fill[1], fill[2]);
    this->Renderer->AddActor(body);
    // The rim lies at 0.5, above the fill at 0 and so nearer to the camera, which keeps the fill
    // from hiding it.
    const vtkSmartPointer<vtkActor> outline = ellipse(rim->GetOutputPort(), barrel, 0.5);
    outline->GetProperty()->SetColor(0.3, 0.3, 0.3);
    outline->GetProperty()->SetLineWidth(1.5);
    this->Renderer->AddActor(outline);
    const double ink = inkOn(fill);
    const double x = barrel.centre[0];
    const double y = barrel.centre[1];
    // Bottom-justified text stands on its anchor and top-justified text hangs from it, so the
    // difference and the counts share the centre without overlapping. The name stands on the
    // ellipse's upper edge, outside the fill, and is therefore black whatever the fill.
    this->Renderer->AddActor2D(
      worldText(mapValueText(value, MapKind::Diverging), x, y, valueSize, ink, VTK_TEXT_BOTTOM));
    this->Renderer->AddActor2D(worldText(countText(barrel), x, y, valueSize * 3 / 4, ink, VTK_TEXT_TOP));
    this->Renderer->AddActor2D(
      worldText(barrel.name, x, y + barrel.halfSize[1], valueSize, 0.0, VTK_TEXT_BOTTOM));
  }

  // Seen from above, north up, the field in the left part.
  const double width = std::max(bounds[1] - bounds[0], 1.0);
  const double height = std::max(bounds[3] - bounds[2], 1.0);
  // The parallel scale is half the visible height, and half the width too in a square window. A
  // field 780 wide and 400 high needs max(200, 390 / 0.78) = 500, or 560 with the margin.
  const double scale = margin * std::max(height / 2, width / 2 / fieldShare);
  vtkCamera* camera = this->Renderer->GetActiveCamera();
  camera->ParallelProjectionOn();
  camera->SetParallelScale(scale);
  // Moving the focus right moves the field left: at a scale of 560 the shift is 123.2, which puts
  // the field's middle at the middle of the left 78%.
  const double focusX = (bounds[0] + bounds[1]) / 2 + (1 - fieldShare) * scale;
  const double focusY = (bounds[2] + bounds[3]) / 2;
  camera->SetFocalPoint(focusX, focusY, 0);
  camera->SetPosition(focusX, focusY, 10 * scale);
  camera->SetViewUp(0, 1, 0);
  // The camera was placed by hand, so the near and far planes must be fitted again or they could
  // cut the shapes off.
  this->Renderer->ResetCameraClippingRange();

  // As on the viewer's barrel map: the bar at the right, titled with the
  // unit; the figure and the groups over the field.
  const int barSize = std::max(8, 14 * size / 800);
  vtkNew<vtkScalarBarActor> colorBar;
  colorBar->SetLookupTable(colors);
  colorBar->SetTitle(content.unit.c_str());
  colorBar->SetNumberOfLabels(5);
  colorBar->SetLabelFormat("%+.1f");
  colorBar->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  colorBar->SetPosition(0.83, 0.18);
  colorBar->SetWidth(0.16);
  colorBar->SetHeight(0.62);
  colorBar->SetBarRatio(0.3);
  // Without this the bar would fit its text to its own box and pass over the font sizes set below.
  colorBar->UnconstrainedFontSizeOn();
  for (vtkTextProperty* text : { colorBar->GetTitleTextProperty(), colorBar->GetLabelTextProperty() })
  {
    text->SetFontSize(barSize);
    text->SetColor(0, 0, 0);
    text->ShadowOff();
    text->ItalicOff();
    text->BoldOff();
    text->SetFontFamilyToArial();
  }
  colorBar->GetTitleTextProperty()->BoldOn();
  vtkNew<vtkTextActor> heading;
  heading->SetInput(
    (content.title + ": " + content.groupB + " minus " + content.groupA + ", group means").c_str());
  heading->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  heading->SetPosition(0.02, 0.97);
  heading->GetTextProperty()->SetFontSize(std::max(9, 16 * size / 800));
  heading->GetTextProperty()->SetFontFamilyToArial();
  heading->GetTextProperty()->BoldOn();
  heading->GetTextProperty()->SetColor(0, 0, 0);
  heading->GetTextProperty()->SetVerticalJustificationToTop();
  this->Renderer->AddActor2D(heading);
  this->Renderer->AddActor2D(colorBar);
  this->Window->Render();
}

// The index must be below the number of barrels. The result follows the renderer's current camera
// and window size, and is copied out before point, which owns the array behind display, goes away.
std::array<double, 2> GroupMap::pixelOf(std::size_t barrel)
{
  vtkNew<vtkCoordinate> point;
  point->SetCoordinateSystemToWorld();
  point->SetValue(this->Centres[barrel][0], this->Centres[barrel][1], 0);
  const double* display = point->GetComputedDoubleDisplayValue(this->Renderer);
  return { display[0], display[1] };
}

bool GroupMap::write(const std::string& path)
{
  // Rendered again so that changes made through window() since the constructor are in the picture.
  this->Window->Render();
  return writeWindowPicture(this->Window, path);
}
}
