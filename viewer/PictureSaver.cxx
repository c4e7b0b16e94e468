#include "PictureSaver.h"

#include "PictureFile.h"

#include <vtkActor2DCollection.h>
#include <vtkCoordinate.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkScalarBarActor.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

#include <ctime>
#include <iostream>
#include <utility>
#include <vector>

namespace pexora
{
namespace
{
// Tiled rendering draws each tile at the window's size, so texts would come
// out a third as large and those placed in pixels would crowd the lower left
// corner. While it lives, the window's texts are scaled up to match.
class ScaledTexts
{
public:
  ScaledTexts(vtkRenderWindow* window, int scale)
  {
    vtkRendererCollection* renderers = window->GetRenderers();
    renderers->InitTraversal();
    while (vtkRenderer* renderer = renderers->GetNextItem())
    {
      vtkActor2DCollection* actors = renderer->GetActors2D();
      actors->InitTraversal();
      while (vtkActor2D* actor = actors->GetNextActor2D())
      {
        if (auto* text = vtkTextActor::SafeDownCast(actor))
        {
          this->scale(text, scale);
        }
        else if (auto* bar = vtkScalarBarActor::SafeDownCast(actor))
        {
          this->scale(bar->GetTitleTextProperty(), scale);
          this->scale(bar->GetLabelTextProperty(), scale);
        }
      }
    }
  }

  ~ScaledTexts()
  {
    for (const Saved& saved : this->Texts)
    {
      saved.text->GetPositionCoordinate()->SetValue(saved.position);
      saved.text->GetTextProperty()->SetFontSize(saved.fontSize);
      saved.text->GetTextProperty()->SetFrameWidth(saved.frameWidth);
    }
    for (const auto& [property, fontSize] : this->Properties)
    {
      property->SetFontSize(fontSize);
    }
  }

  ScaledTexts(const ScaledTexts&) = delete;
  ScaledTexts& operator=(const ScaledTexts&) = delete;

private:
  struct Saved
  {
    vtkTextActor* text;
    double position[3];
    int fontSize;
    int frameWidth;
  };

  void scale(vtkTextActor* text, int scale)
  {
    Saved saved{ text, {}, text->GetTextProperty()->GetFontSize(),
      text->GetTextProperty()->GetFrameWidth() };
    vtkCoordinate* position = text->GetPositionCoordinate();
    position->GetValue(saved.position);
    this->Texts.push_back(saved);

    // Texts placed in viewport fractions are where they belong already.
    if (position->GetCoordinateSystem() == VTK_DISPLAY)
    {
      position->SetValue(
        saved.position[0] * scale, saved.position[1] * scale, saved.position[2]);
    }
    // A text fitted to its box grows with the box.
    if (text->GetTextScaleMode() == vtkTextActor::TEXT_SCALE_MODE_NONE)
    {
      text->GetTextProperty()->SetFontSize(saved.fontSize * scale);
    }
    text->GetTextProperty()->SetFrameWidth(saved.frameWidth * scale);
  }

  // A colour bar's texts, placed by the bar itself.
  void scale(vtkTextProperty* property, int scale)
  {
    this->Properties.emplace_back(property, property->GetFontSize());
    property->SetFontSize(property->GetFontSize() * scale);
  }

  std::vector<Saved> Texts;
  std::vector<std::pair<vtkTextProperty*, int>> Properties;
};

vtkSmartPointer<vtkUnsignedCharArray> encodeStillFrame(vtkRenderWindow* window)
{
  // The level of detail draws a still frame when the window asks for no more
  // than the interactor's still update rate.
  vtkRenderWindowInteractor* interactor = window->GetInteractor();
  const double desiredRate = window->GetDesiredUpdateRate();
  if (interactor)
  {
    window->SetDesiredUpdateRate(interactor->GetStillUpdateRate());
  }

  vtkNew<vtkPNGWriter> writer;
  {
    ScaledTexts texts(window, pictureScale);
    vtkNew<vtkWindowToImageFilter> grabber;
    grabber->SetInput(window);
    grabber->SetScale(pictureScale);
    grabber->SetInputBufferTypeToRGB();
    grabber->ReadFrontBufferOff();
    grabber->Update();
    writer->SetInputData(grabber->GetOutput());
    writer->WriteToMemoryOn();
    writer->Write();
  }

  window->SetDesiredUpdateRate(desiredRate);
  // The tiles were drawn into the window's buffers: draw the view again.
  window->Render();
  return writer->GetResult();
}
}

std::filesystem::path savePicture(vtkRenderWindow* window)
{
  vtkSmartPointer<vtkUnsignedCharArray> png = encodeStillFrame(window);
  if (!png || png->GetNumberOfTuples() == 0)
  {
    std::cerr << "Cannot save the picture: the view could not be encoded as PNG" << std::endl;
    return {};
  }
  const WrittenFile file = writeNewFile(pictureFolder(), pictureStem(std::time(nullptr)),
    png->GetPointer(0), static_cast<size_t>(png->GetNumberOfTuples()));
  if (!file.problem.empty())
  {
    std::cerr << "Cannot save the picture " << file.path.string() << ": " << file.problem
              << std::endl;
    return {};
  }
  std::cout << "Saved picture:" << file.path.string() << std::endl;
  return file.path;
}
}
