/*
 * Styles a text actor once, centred in its viewport, and keeps no state besides that actor's
 * visibility, which toggle() and hide() write and shown() reads.
 */
#include "TextPanel.h"

#include <vtkCoordinate.h>
#include <vtkRenderer.h>
#include <vtkTextProperty.h>

namespace pexora
{
TextPanel::TextPanel(int fontSize)
{
  // Must precede SetPosition(), or 0.5 would be taken as pixels. The centred justifications then
  // put the text's middle on that point.
  this->Panel->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  this->Panel->SetPosition(0.5, 0.5);
  vtkTextProperty* text = this->Panel->GetTextProperty();
  text->SetFontFamilyToCourier();
  text->SetFontSize(fontSize);
  text->SetColor(0, 0, 0);
  text->SetJustificationToCentered();
  text->SetVerticalJustificationToCentered();
  text->SetBackgroundColor(1, 1, 1);
  text->SetBackgroundOpacity(0.92);
  text->SetFrame(1);
  text->SetFrameColor(0.3, 0.3, 0.3);
  this->Panel->SetVisibility(0);
}

void TextPanel::addTo(vtkRenderer* renderer)
{
  renderer->AddActor2D(this->Panel);
}

void TextPanel::toggle()
{
  this->Panel->SetVisibility(!this->shown());
}

void TextPanel::hide()
{
  this->Panel->SetVisibility(0);
}

bool TextPanel::shown() const
{
  return this->Panel->GetVisibility() != 0;
}
}
