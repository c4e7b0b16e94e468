#ifndef PEXORA_LARGE_FACE_SET_H
#define PEXORA_LARGE_FACE_SET_H

#include <cstddef>
#include <string>

namespace pexora::test
{
// A plain VRML face set of at least `bytes` bytes: a flat grid of points 100
// wide, two triangles per square. With `crashingTail`, a last shape follows,
// one triangle with tabs between the numbers of its points: VTK's importer
// crashes on it, the plain reader gives up there, after all of the grid, and
// the importer reads a rewrite of the file.
inline std::string largeFaceSet(std::size_t bytes, bool crashingTail = false)
{
  constexpr std::size_t width = 100;
  // Each point takes under 80 bytes with its triangles, a little less while
  // the numbers are short.
  const std::size_t rows = bytes / (70 * width) + 2;
  std::string text = "#VRML V2.0 utf8\nShape {\n  geometry IndexedFaceSet {\n"
                     "    coord Coordinate {\n      point [\n";
  text.reserve(bytes + bytes / 8);
  for (std::size_t row = 0; row < rows; ++row)
  {
    for (std::size_t column = 0; column < width; ++column)
    {
      text += "        " + std::to_string(column) + " " + std::to_string(row) + " 0.5,\n";
    }
  }
  text += "      ]\n    }\n    coordIndex [\n";
  for (std::size_t row = 0; row + 1 < rows; ++row)
  {
    for (std::size_t column = 0; column + 1 < width; ++column)
    {
      const std::size_t at = row * width + column;
      text += "      " + std::to_string(at) + ", " + std::to_string(at + 1) + ", " +
        std::to_string(at + width) + ", -1, " + std::to_string(at + 1) + ", " +
        std::to_string(at + width + 1) + ", " + std::to_string(at + width) + ", -1,\n";
    }
  }
  text += "    ]\n  }\n}\n";
  if (crashingTail)
  {
    text += "Shape {\n  geometry IndexedFaceSet {\n"
            "    coord Coordinate { point [ 0\t0\t0, 10\t0\t0, 10\t20\t0 ] }\n"
            "    coordIndex [ 0, 1, 2, -1 ]\n  }\n}\n";
  }
  return text;
}
}

#endif
