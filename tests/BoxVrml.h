/*
 * Builds VRML text for a test box from two opposite corners, with eight points and up to six
 * four-sided faces.
 */
#ifndef PEXORA_BOX_VRML_H
#define PEXORA_BOX_VRML_H

#include <array>
#include <string>

namespace pexora::test
{
// An axis-aligned box as VRML, faces outwards; `open` leaves out its top.
inline std::string boxVrml(const std::array<double, 3>& low, const std::array<double, 3>& high, bool open = false)
{
  std::string text = "#VRML V2.0 utf8\nShape {\n  geometry IndexedFaceSet {\n    coord Coordinate {\n"
                     "      point [ ";
  // Bits 1, 2 and 4 of the corner number choose the high x, y and z: corner 5 is high x, low y,
  // high z.
  for (int c = 0; c < 8; ++c)
  {
    text += std::to_string(c & 1 ? high[0] : low[0]) + " " + std::to_string(c & 2 ? high[1] : low[1]) +
      " " + std::to_string(c & 4 ? high[2] : low[2]) + (c < 7 ? ", " : " ]\n    }\n    coordIndex [ ");
  }
  const int quads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 },
    { 1, 3, 7, 5 } };
  for (int q = 0; q < 6; ++q)
  {
    // Quad 1 joins corners 4 to 7, the ones at high z.
    if (open && q == 1)
    {
      continue;
    }
    for (int corner : quads[q])
    {
      text += std::to_string(corner) + ", ";
    }
    text += "-1, ";
  }
  return text + "]\n  }\n}\n";
}
}

#endif
