#ifndef PEXORA_BARREL_FIELD_H
#define PEXORA_BARREL_FIELD_H

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

namespace pexora
{
// One barrel of layer IV: a closed surface in world coordinates (micrometres).
struct Barrel
{
  std::string name; // "C1", "BE", ...
  std::string file; // as the model table names it
  double centre[3];
  vtkSmartPointer<vtkPolyData> surface;
};

// The barrels of the model table (rows B to E, arcs 1 to 4 and the
// straddlers beta, gamma and delta), placed so that C1 and E3 lie under the
// viewer's labels.
std::vector<Barrel> makeBarrelField();
}

#endif
