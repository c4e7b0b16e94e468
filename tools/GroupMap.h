#ifndef PEXORA_GROUP_MAP_H
#define PEXORA_GROUP_MAP_H

#include "GroupFigures.h"

#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <array>
#include <string>
#include <vector>

namespace pexora
{
// What a group map shows: the barrels of two groups, each as an ellipse at
// its mean place and size over the animals, in the colour of B's mean minus
// A's on a diverging scale centred on 0, the difference printed on it, the
// groups' n small under it and its name above; a barrel without a value in
// either group grey with "NA". A colour bar titled with the figure.
struct GroupMapContent
{
  std::string title; // e.g. "Deprived share"
  std::string unit;  // e.g. "% of deprived"
  std::string groupA;
  std::string groupB;
  std::vector<GroupBarrel> barrels;
};

// The map drawn offscreen in a square window of `size` pixels, seen from
// above as the viewer's barrel map is.
class GroupMap
{
public:
  GroupMap(const GroupMapContent& content, int size);

  vtkRenderWindow* window() { return this->Window; }
  // Where a barrel's centre is in the window, in pixels from the lower left.
  std::array<double, 2> pixelOf(std::size_t barrel);
  // The fill a barrel is drawn in.
  std::array<double, 3> fillOf(std::size_t barrel) const { return this->Fills[barrel]; }
  // Writes the window's frame as a PNG; false when it could not be written.
  bool write(const std::string& path);

private:
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkRenderWindow> Window;
  std::vector<std::array<double, 3>> Fills;
  std::vector<std::array<double, 2>> Centres;
};
}

#endif
