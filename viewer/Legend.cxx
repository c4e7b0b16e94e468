#include "Legend.h"

#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

namespace pexora
{
namespace
{
// Just above the mode label (display position 550, 50, font size 10).
constexpr double firstLine[2] = { 550, 66 };
constexpr double lineStep = 15;
constexpr int fontSize = 12;
}

void Legend::addLine(const char* text, const double color[3], vtkProperty* volume)
{
  vtkNew<vtkTextActor> line;
  line->SetInput(text);
  line->SetDisplayPosition(static_cast<int>(firstLine[0]),
    static_cast<int>(firstLine[1] + lineStep * static_cast<double>(this->Lines.size())));
  line->GetTextProperty()->SetColor(color[0], color[1], color[2]);
  line->GetTextProperty()->SetFontSize(fontSize);
  line->GetTextProperty()->BoldOn();
  line->SetVisibility(volume->GetOpacity() > 0.0);
  this->Lines.push_back({ line, volume });
}

void Legend::addTo(vtkRenderer* renderer)
{
  for (const Line& line : this->Lines)
  {
    renderer->AddActor2D(line.text);
  }
}

void Legend::Execute(vtkObject*, unsigned long, void*)
{
  for (const Line& line : this->Lines)
  {
    line.text->SetVisibility(line.volume->GetOpacity() > 0.0);
  }
}
}
