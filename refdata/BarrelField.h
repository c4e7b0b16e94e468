#ifndef PEXORA_REFDATA_BARRELFIELD_H
#define PEXORA_REFDATA_BARRELFIELD_H

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

// One barrel of layer IV: a closed surface in world coordinates (micrometres).
struct Barrel
{
  std::string Name; // "C1", "BE", ...
  double Centre[3];
  vtkSmartPointer<vtkPolyData> Surface;
};

// Rows B to E, arcs 1 to 4 and the straddlers beta, gamma and delta,
// placed so that C1 and E3 lie under the viewer's labels.
std::vector<Barrel> MakeBarrelField();

#endif
