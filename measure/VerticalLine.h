#ifndef PEXORA_MEASURE_VERTICAL_LINE_H
#define PEXORA_MEASURE_VERTICAL_LINE_H

// Where a vertical line (x, y fixed) crosses a triangle. A line through an
// edge or a corner shared by several triangles crosses exactly one of the
// triangles on each side of it (the rule graphics hardware uses for shared
// edges), so along a line the crossings of a closed surface come in pairs.

#include <array>
#include <utility>

namespace pexora::measure
{
using Point = std::array<double, 3>;

namespace vertical_line_detail
{
// Whether a point on the line through a -> b (a projected edge of a triangle
// turned counter-clockwise) belongs to the triangle: left and top edges do.
inline bool ownsEdge(const Point& a, const Point& b)
{
  return b[1] < a[1] || (b[1] == a[1] && b[0] < a[0]);
}

inline double edgeFunction(const Point& a, const Point& b, double x, double y)
{
  return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
}

inline bool covers(const Point& a, const Point& b, double x, double y)
{
  const double w = edgeFunction(a, b, x, y);
  return w > 0 || (w == 0 && ownsEdge(a, b));
}
}

// A triangle made ready for the vertical lines through it: turned
// counter-clockwise as seen from above, with twice its area seen so.
// Triangles seen edge-on from above are never crossed.
class VerticalTriangle
{
public:
  VerticalTriangle(Point a, Point b, const Point& c)
    : C(c)
  {
    const double twiceArea = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (twiceArea < 0)
    {
      std::swap(a, b);
    }
    this->A = a;
    this->B = b;
    this->Area = twiceArea < 0 ? -twiceArea : twiceArea;
  }

  bool edgeOn() const { return this->Area == 0; }

  // The z where the vertical line at (x, y) crosses the triangle, if it does.
  bool cross(double x, double y, double& z) const
  {
    using namespace vertical_line_detail;
    const Point& a = this->A;
    const Point& b = this->B;
    const Point& c = this->C;
    if (this->Area == 0 || !covers(a, b, x, y) || !covers(b, c, x, y) || !covers(c, a, x, y))
    {
      return false;
    }
    const double wa = edgeFunction(b, c, x, y) / this->Area;
    const double wb = edgeFunction(c, a, x, y) / this->Area;
    z = wa * a[2] + wb * b[2] + (1 - wa - wb) * c[2];
    return true;
  }

private:
  Point A, B, C;
  double Area;
};

// The z where the vertical line at (x, y) crosses triangle a b c, if it does.
inline bool crossVertical(Point a, Point b, const Point& c, double x, double y, double& z)
{
  return VerticalTriangle(a, b, c).cross(x, y, z);
}
}

#endif
