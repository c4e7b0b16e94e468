/*
 * Keeps a stack of text lines, each tied to a volume's actor or to none, and sets their visibility
 * again whenever an event reaches Execute. Lines have to be added before addTo, which hands the
 * renderer only those present at that moment.
 */
#include "Legend.h"

#include <vtkActor.h>
#include <vtkDataSet.h>
#include <vtkMapper.h>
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

// A null volume counts as shown, which is how captions stay visible. The mapper is read at each
// call, as LevelOfDetail may have given the actor another one.
bool shown(vtkActor* volume)
{
  if (!volume)
  {
    return true;
  }
  vtkMapper* mapper = volume->GetMapper();
  vtkDataSet* geometry = mapper ? mapper->GetInput() : nullptr;
  return volume->GetProperty()->GetOpacity() > 0.0 && geometry &&
    geometry->GetNumberOfPoints() > 0;
}
}

void Legend::addCaption(const std::string& text)
{
  const double black[3] = { 0, 0, 0 };
  this->addLine(text, black, nullptr);
}

void Legend::addLine(const std::string& text, const double color[3], vtkActor* volume)
{
  vtkNew<vtkTextActor> line;
  line->SetInput(text.c_str());
  // The number of lines already held gives the height: the third line, with two before it, lands
  // at 66 + 15 * 2 = 96.
  line->SetDisplayPosition(static_cast<int>(firstLine[0]),
    static_cast<int>(firstLine[1] + lineStep * static_cast<double>(this->Lines.size())));
  line->GetTextProperty()->SetColor(color[0], color[1], color[2]);
  line->GetTextProperty()->SetFontSize(fontSize);
  line->GetTextProperty()->BoldOn();
  line->SetVisibility(shown(volume));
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
    line.text->SetVisibility(shown(line.volume));
  }
}
}
