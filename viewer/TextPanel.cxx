#include "TextPanel.h"

#include <vtkCoordinate.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

namespace pexora
{
void styleAsPanel(vtkTextActor* text, int fontSize)
{
  text->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  text->SetPosition(0.5, 0.5);
  vtkTextProperty* property = text->GetTextProperty();
  property->SetFontFamilyToCourier();
  property->SetFontSize(fontSize);
  property->SetColor(0, 0, 0);
  property->SetJustificationToCentered();
  property->SetVerticalJustificationToCentered();
  property->SetBackgroundColor(1, 1, 1);
  property->SetBackgroundOpacity(0.92);
  property->SetFrame(1);
  property->SetFrameColor(0.3, 0.3, 0.3);
  text->SetVisibility(0);
}
}
