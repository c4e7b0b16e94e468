#ifndef PEXORA_ABSENT_BARRELS_H
#define PEXORA_ABSENT_BARRELS_H

// Where the barrel map draws a barrel that the dataset names but whose file
// gave nothing to show: an outline the size of the others, where its row and
// arc put it among the barrels that were read (a plane through their centres
// over row and arc), or else in a line below the field.

#include <vtkSmartPointer.h>

#include <array>
#include <optional>
#include <vector>

class vtkActor;

namespace pexora
{
struct BarrelPlace
{
  char row = 0; // 'A' to 'E', 0 when not known
  int arc = 0;
};

struct MapSpot
{
  std::array<double, 3> centre; // on top of the field
  double radius;
};

// One spot per barrel without bounds, none for a barrel that has them.
std::vector<std::optional<MapSpot>> absentBarrelSpots(
  const std::vector<vtkActor*>& barrels, const std::vector<BarrelPlace>& places);

// A dark circle seen from above, hidden until placed.
vtkSmartPointer<vtkActor> makeOutline();
void placeOutline(vtkActor* outline, const MapSpot& spot);
}

#endif
