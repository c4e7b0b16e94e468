/*
 * Builds the labels, the credit and the axes from the layout's constants, each ready to be added
 * to a renderer. A label has no camera yet and does not turn to the viewer until
 * faceLabelsToCamera() gives it one.
 */
#include "SceneProps.h"

#include "WindowLayout.h"

#include <vtkActor.h>
#include <vtkAxes.h>
#include <vtkFollower.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkVectorText.h>

namespace pexora
{
namespace
{
// The reference layout's barrel colour, in single precision as the barrels
// have it.
constexpr float labelColor[3] = { 1.0f, 0.7f, 0.7f };
}

vtkSmartPointer<vtkFollower> makeLabel(const LabelRow& row)
{
  vtkNew<vtkVectorText> text;
  text->SetText(row.text);
  vtkNew<vtkPolyDataMapper> mapper;
  // The connection keeps the text source alive after this function returns.
  mapper->SetInputConnection(text->GetOutputPort());
  vtkNew<vtkFollower> label;
  vtkNew<vtkProperty> property;
  property->SetColor(labelColor[0], labelColor[1], labelColor[2]);
  label->SetProperty(property);
  label->SetMapper(mapper);
  label->SetPosition(row.position[0], row.position[1], row.position[2]);
  label->SetScale(row.scale, row.scale, row.scale);
  return label;
}

vtkSmartPointer<vtkTextActor> makeCredit()
{
  vtkNew<vtkTextActor> credit;
  // VTK fits the text to the actor's rectangle, so the credit's size follows the window's.
  credit->SetTextScaleModeToProp();
  credit->SetDisplayPosition(creditPosition[0], creditPosition[1]);
  credit->GetTextProperty()->SetColor(0, 0, 0);
  credit->GetTextProperty()->SetFontSize(creditFontSize);
  credit->SetInput(creditText);
  return credit;
}

vtkSmartPointer<vtkActor> makeAxes()
{
  vtkNew<vtkAxes> axes;
  axes->SetOrigin(axesOrigin[0], axesOrigin[1], axesOrigin[2]);
  vtkNew<vtkPolyDataMapper> mapper;
  // vtkAxes gives its lines scalars, and the mapper's scalar colouring stays on, so the axes
  // differ in colour.
  mapper->SetInputConnection(axes->GetOutputPort());
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  return actor;
}
}
