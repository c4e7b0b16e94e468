#include "HelpPanel.h"

#include <vtkCoordinate.h>
#include <vtkRenderer.h>
#include <vtkTextProperty.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace pexora
{
namespace
{
struct ControlRow
{
  const char* input;
  const char* effect;
};

// The README's controls table, in the same order.
constexpr std::array<ControlRow, 18> controlTable = { {
  { "left drag", "turn the camera" },
  { "middle drag, shift + left drag", "move the camera" },
  { "right drag, or the wheel", "zoom" },
  { "ctrl + left drag", "spin around the view direction" },
  { "pointer at rest", "names the barrel or volume under it" },
  { "middle click", "next display mode" },
  { "space", "next display mode" },
  { "h", "this help, on and off" },
  { "m", "figures, on and off" },
  { "t", "top view; again: the start view" },
  { "b", "barrel maps of the figures, in turn" },
  { "F12", "save the view as a picture" },
  { "x", "save the view as a web page" },
  { "r", "reset the camera to show everything" },
  { "s / w", "surfaces / wireframe" },
  { "f", "fly to the point under the pointer" },
  { "3", "stereo on and off" },
  { "e or q", "quit" },
} };

// Big enough to read at 800 by 800 in a fixed-width font that keeps the two
// columns aligned.
constexpr int panelFontSize = 16;
constexpr int hintFontSize = 14;

std::string controlsText()
{
  size_t inputWidth = 0;
  size_t effectWidth = 0;
  for (const ControlRow& row : controlTable)
  {
    inputWidth = std::max(inputWidth, std::strlen(row.input));
    effectWidth = std::max(effectWidth, std::strlen(row.effect));
  }
  // Every line as wide as the widest: centred, the lines stay aligned.
  const size_t lineWidth = inputWidth + 2 + effectWidth;
  std::string title = "Controls (h: close)";
  title.resize(lineWidth, ' ');
  // A space either side keeps the text off the frame.
  std::string text = " " + title + " \n";
  for (const ControlRow& row : controlTable)
  {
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
  this->Panel->SetInput(controlsText().c_str());

  this->Hint->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
  this->Hint->SetPosition(0.012, 0.988);
  this->Hint->SetInput("h: help");
  this->Hint->GetTextProperty()->SetFontSize(hintFontSize);
  this->Hint->GetTextProperty()->SetColor(0.25, 0.25, 0.25);
  this->Hint->GetTextProperty()->SetVerticalJustificationToTop();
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
