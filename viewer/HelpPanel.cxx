#include "HelpPanel.h"

#include "KeyTable.h"

#include <vtkCoordinate.h>
#include <vtkRenderer.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace pexora
{
namespace
{
// Big enough to read at 800 by 800 in a fixed-width font that keeps the two
// columns aligned.
constexpr int panelFontSize = 16;
constexpr int hintFontSize = 14;

// The key table's rows of this window, in two columns.
std::string controlsText(bool severalViews)
{
  size_t inputWidth = 0;
  size_t effectWidth = 0;
  for (const KeyRow& row : keyTable)
  {
    if (!servesWindow(row, severalViews))
    {
      continue;
    }
    inputWidth = std::max(inputWidth, std::strlen(row.input));
    effectWidth = std::max(effectWidth, std::strlen(row.effect));
  }
  // Every line as wide as the widest: centred, the lines stay aligned.
  const size_t lineWidth = inputWidth + 2 + effectWidth;
  std::string title = "Controls (h: close)";
  title.resize(lineWidth, ' ');
  // A space either side keeps the text off the frame.
  std::string text = " " + title + " \n";
  for (const KeyRow& row : keyTable)
  {
    if (!servesWindow(row, severalViews))
    {
      continue;
    }
    std::string line = row.input;
    line.resize(inputWidth + 2, ' ');
    line += row.effect;
    line.resize(lineWidth, ' ');
    text += "\n " + line + " ";
  }
  return text;
}
}

HelpPanel::HelpPanel()
  : TextPanel(panelFontSize)
{
  this->Panel->SetInput(controlsText(false).c_str());

  this->Hint->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  this->Hint->SetPosition(0.012, 0.988);
  this->Hint->SetInput("h: help");
  this->Hint->GetTextProperty()->SetFontSize(hintFontSize);
  this->Hint->GetTextProperty()->SetColor(0.25, 0.25, 0.25);
  this->Hint->GetTextProperty()->SetVerticalJustificationToTop();
}

void HelpPanel::listSeveralViews()
{
  this->Panel->SetInput(controlsText(true).c_str());
}

void HelpPanel::addHintTo(vtkRenderer* renderer)
{
  renderer->AddActor2D(this->Hint);
}

void HelpPanel::addTo(vtkRenderer* renderer)
{
  renderer->AddActor2D(this->Hint);
  TextPanel::addTo(renderer);
}
}
