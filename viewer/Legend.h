#ifndef PEXORA_LEGEND_H
#define PEXORA_LEGEND_H

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

class vtkActor;
class vtkRenderer;
class vtkTextActor;

namespace pexora
{
// Names the volumes in their own colours, above the display mode's label,
// each line shown only while its volume is (opacity above 0, and geometry
// loaded: a file that gave nothing is not named). It observes the
// renderer's start of each frame, so it follows every change of mode in the
// very frame that shows it.
class Legend : public vtkCommand
{
public:
  static Legend* New() { return new Legend; }

  // Lines are stacked upwards in the order added. The actor is not owned:
  // the scene holds its volumes.
  void addLine(const std::string& text, const double color[3], vtkActor* volume);
  // A line in black that is always shown: the animal and its group.
  void addCaption(const std::string& text);
  void addTo(vtkRenderer* renderer);

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  vtkTextActor* line(size_t index) const { return this->Lines[index].text; }
  size_t lineCount() const { return this->Lines.size(); }

private:
  struct Line
  {
    vtkSmartPointer<vtkTextActor> text;
    vtkActor* volume; // none for a caption
  };
  std::vector<Line> Lines;
};
}

#endif
