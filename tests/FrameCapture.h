#ifndef PEXORA_FRAME_CAPTURE_H
#define PEXORA_FRAME_CAPTURE_H

#include <functional>
#include <string>
#include <vector>

class vtkRenderWindow;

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

// One rendered frame read back from a window, origin at the lower left.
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

  // Writes the frame as a PNG, to look at when a test fails.
  void save(const std::string& path) const;

private:
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;
};
}

#endif
