/*
 * Copies the last rendered picture of a window into memory and answers questions about its
 * colours. The Frame constructor fills a packed RGB buffer, pixel turns its bytes into fractions
 * from 0 to 1, and the counting functions run the colour tests over them. Nothing here renders, so
 * callers must draw before they build a Frame.
 */
#include "FrameCapture.h"

#include <vtkCoordinate.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

#include <vtkPointData.h>

#include <algorithm>
#include <cmath>

namespace pexora::test
{
// The last condition keeps pink apart from red: green must exceed 0.45 of red here but stay below
// 0.4 of it in isRed. With red at 0.8 and the others at 0.5, a pixel is pink only.
bool isPink(const Rgb& c)
{
  return c.r > 0.35 && c.r - c.g > 0.08 && c.r - c.b > 0.08 && std::abs(c.g - c.b) < 0.12 &&
    c.g > 0.45 * c.r;
}

bool isGreen(const Rgb& c)
{
  return c.g > 0.2 && c.g - c.r > 0.15 && c.g - c.b > 0.15;
}

bool isRed(const Rgb& c)
{
  return c.r > 0.2 && c.g < 0.4 * c.r && c.b < 0.4 * c.r;
}

bool isWhite(const Rgb& c)
{
  return c.r > 0.97 && c.g > 0.97 && c.b > 0.97;
}

bool isBlack(const Rgb& c)
{
  return c.r < 0.2 && c.g < 0.2 && c.b < 0.2;
}

Frame::Frame(vtkRenderWindow* window)
{
  vtkNew<vtkWindowToImageFilter> grabber;
  grabber->SetInput(window);
  grabber->SetInputBufferTypeToRGB();
  grabber->ReadFrontBufferOff();
  // The frame as last rendered: tests decide themselves when to render.
  grabber->ShouldRerenderOff();
  grabber->Update();
  vtkImageData* image = grabber->GetOutput();
  int dims[3];
  image->GetDimensions(dims);
  this->Width = dims[0];
  this->Height = dims[1];
  auto* scalars = vtkUnsignedCharArray::SafeDownCast(image->GetPointData()->GetScalars());
  // Copied, because the grabber and its image end with this constructor.
  this->Pixels.assign(scalars->GetPointer(0), scalars->GetPointer(0) + 3 * this->Width * this->Height);
}

Rgb Frame::pixel(int x, int y) const
{
  // Three bytes a pixel, rows from the bottom: at width 800, (2, 1) starts at 3 * 802 = 2406. The
  // position must lie inside the frame.
  const unsigned char* p = &this->Pixels[3 * (y * this->Width + x)];
  return { p[0] / 255.0, p[1] / 255.0, p[2] / 255.0 };
}

int differingPixels(const Frame& a, const Frame& b, double levels)
{
  const double most = levels / 255.0;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
  {
    // Runs over the size of a, so b must not be smaller.
    for (int x = 0; x < a.width(); ++x)
    {
      const Rgb p = a.pixel(x, y);
      const Rgb q = b.pixel(x, y);
      if (std::abs(p.r - q.r) > most || std::abs(p.g - q.g) > most || std::abs(p.b - q.b) > most)
      {
        ++differing;
      }
    }
  }
  return differing;
}

int Frame::count(
  const std::function<bool(const Rgb&)>& test, int x0, int y0, int x1, int y1) const
{
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(this->Height, y1); ++y)
  {
    // Clipped to the frame; an empty or reversed range counts 0.
    for (int x = std::max(0, x0); x < std::min(this->Width, x1); ++x)
    {
      n += test(this->pixel(x, y)) ? 1 : 0;
    }
  }
  return n;
}

int Frame::count(const std::function<bool(const Rgb&)>& test) const
{
  return this->count(test, 0, 0, this->Width, this->Height);
}

int Frame::countOutside(
  const std::function<bool(const Rgb&)>& test, int x, int y, int halfWidth) const
{
  // The + 1 makes up for the exclusive upper bound: half-width 3 covers x - 3 to x + 3.
  return this->count(test) - this->count(test, x - halfWidth, y - halfWidth, x + halfWidth + 1,
                               y + halfWidth + 1);
}

std::array<int, 2> worldToDisplay(vtkRenderer* renderer, const double world[3])
{
  vtkNew<vtkCoordinate> coordinate;
  coordinate->SetCoordinateSystemToWorld();
  coordinate->SetValue(world[0], world[1], world[2]);
  // The pointer belongs to the coordinate object, so the values are copied out before it goes.
  const int* display = coordinate->GetComputedDisplayValue(renderer);
  return { display[0], display[1] };
}

void Frame::save(const std::string& path) const
{
  vtkNew<vtkImageData> image;
  image->SetDimensions(this->Width, this->Height, 1);
  image->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
  // vtkImageData also starts at the lower left, so rows need no flipping.
  std::copy(this->Pixels.begin(), this->Pixels.end(),
    static_cast<unsigned char*>(image->GetScalarPointer()));
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputData(image);
  writer->SetFileName(path.c_str());
  writer->Write();
}
}
