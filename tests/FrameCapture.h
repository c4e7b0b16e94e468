#ifndef PEXORA_FRAME_CAPTURE_H
#define PEXORA_FRAME_CAPTURE_H

#include <array>
#include <functional>
#include <string>
#include <vector>

class vtkRenderWindow;
class vtkRenderer;

namespace pexora::test
{
struct Rgb
{
  double r, g, b;
};

// Classifies lit, shaded pixels by hue rather than by exact value.
bool isPink(const Rgb& c);
bool isGreen(const Rgb& c);
bool isRed(const Rgb& c);
bool isWhite(const Rgb& c);
bool isBlack(const Rgb& c);

// Where a world point lands in the renderer's window, in pixels from the lower left.
std::array<int, 2> worldToDisplay(vtkRenderer* renderer, const double world[3]);

// The last rendered frame of a window, origin at the lower left.
class Frame
{
public:
  explicit Frame(vtkRenderWindow* window);

  int width() const { return this->Width; }
  int height() const { return this->Height; }
  Rgb pixel(int x, int y) const;

  // Pixels in [x0, x1) x [y0, y1) for which the test holds.
  int count(const std::function<bool(const Rgb&)>& test, int x0, int y0, int x1, int y1) const;
  int count(const std::function<bool(const Rgb&)>& test) const;
  // Pixels outside the square of the given half-width around (x, y).
  int countOutside(const std::function<bool(const Rgb&)>& test, int x, int y, int halfWidth) const;

  // Writes the frame as a PNG, to look at when a test fails.
  void save(const std::string& path) const;

private:
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;
};

// Pixels of two frames of one size whose colour differs by more than
// `levels` steps of 255 in any channel.
int differingPixels(const Frame& a, const Frame& b, double levels);
}

#endif
