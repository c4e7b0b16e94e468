#include "ViewTexts.h"

#include "SceneProps.h"
#include "WindowLayout.h"

#include <vtkCoordinate.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

namespace pexora
{
namespace
{
constexpr int nameFontSize = 18;
// Below the window's upper edge, clear of the help hint in its corner.
constexpr double nameTop = 0.985;
// Its three lines end below the views' labels, 50 pixels up.
constexpr int windowCreditFontSize = 12;
constexpr double windowCreditBottom = 0.005;

// Pixels `at` along a window side of `length`, as a fraction of a view's
// side of `side`.
double fromNearerEdge(double at, int length, int side)
{
  const double inView = 2 * at < length ? at : side - (length - at);
  return inView / side;
}
}

void placeInView(vtkTextActor* text, int side)
{
  vtkCoordinate* position = text->GetPositionCoordinate();
  if (position->GetCoordinateSystem() != VTK_DISPLAY)
  {
    return;
  }
  double pixels[3];
  position->GetValue(pixels);
  position->SetCoordinateSystemToNormalizedViewport();
  position->SetValue(fromNearerEdge(pixels[0], windowSize[0], side), fromNearerEdge(pixels[1], windowSize[1], side));
}

void scaleToView(vtkTextActor* text, int side)
{
  if (side < windowSize[0])
  {
    vtkTextProperty* property = text->GetTextProperty();
    property->SetFontSize(property->GetFontSize() * side / windowSize[0]);
  }
}

vtkSmartPointer<vtkTextActor> makeWindowCredit()
{
  vtkSmartPointer<vtkTextActor> credit = makeCredit();
  credit->SetTextScaleModeToNone();
  credit->GetTextProperty()->SetFontSize(windowCreditFontSize);
  credit->GetTextProperty()->SetJustificationToCentered();
  credit->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  credit->SetPosition(0.5, windowCreditBottom);
  return credit;
}

vtkSmartPointer<vtkTextActor> makeViewName(const std::string& name)
{
  vtkNew<vtkTextActor> text;
  text->SetInput(name.c_str());
  text->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  text->SetPosition(0.5, nameTop);
  vtkTextProperty* property = text->GetTextProperty();
  property->SetFontSize(nameFontSize);
  property->SetColor(0, 0, 0);
  property->BoldOn();
  property->SetJustificationToCentered();
  property->SetVerticalJustificationToTop();
  return text;
}
}
