/*
 * Keeps a mode index, the label that names the mode and the opacities of two volumes in step. A
 * press reaches advance through Execute; advance picks the next index, and show applies it here
 * and in each follower. The constructor sets only the label, so the table's opacities first apply
 * at the first advance.
 */
#include "DisplayModes.h"

#include <vtkProperty.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <iostream>

myEventClass::myEventClass()
  : modeLabel(vtkSmartPointer<vtkTextActor>::New())
{
  this->modeLabel->SetDisplayPosition(550, 50);
  this->modeLabel->GetTextProperty()->SetColor(0, 0, 0);
  this->modeLabel->GetTextProperty()->SetFontSize(10);
  this->modeLabel->SetInput(pexora::displayModes[0].label);
}

void myEventClass::setVolumeNames(const pexora::VolumeNames& names)
{
  this->Names = names;
  this->modeLabel->SetInput(this->label(this->modeIndex).c_str());
}

std::string myEventClass::label(std::int32_t mode) const
{
  return pexora::withVolumeNames(pexora::displayModes.at(static_cast<std::size_t>(mode)).label, this->Names);
}

void myEventClass::Execute(vtkObject*, unsigned long, void*)
{
  this->advance();
}

void myEventClass::advance()
{
  ++this->modeIndex;
  if (this->modeIndex > static_cast<std::int32_t>(pexora::displayModes.size()) - 1)
  {
    this->modeIndex = 0;
  }
  std::cout << "Stats:" << this->modeIndex << std::endl;
  this->show(this->modeIndex);
  // Followers are handed this index instead of advancing themselves, so views that had drifted
  // apart agree again.
  for (myEventClass* follower : this->followers)
  {
    follower->show(this->modeIndex);
  }
}

void myEventClass::show(std::int32_t mode)
{
  this->modeIndex = mode;
  const pexora::DisplayMode& shown = pexora::displayModes[static_cast<std::size_t>(mode)];
  this->modeLabel->SetInput(this->label(mode).c_str());
  // Either property may be null; its opacity is then skipped.
  if (this->deprivedProperty)
  {
    this->deprivedProperty->SetOpacity(shown.deprivedOpacity);
  }
  if (this->controlProperty)
  {
    this->controlProperty->SetOpacity(shown.controlOpacity);
  }
}
