#ifndef PEXORA_SURFACE_CHECKS_H
#define PEXORA_SURFACE_CHECKS_H

#include "BarrelField.h"

#include <string>
#include <vector>

class vtkPolyData;

namespace pexora
{
// Each check reports what is wrong on std::cerr and returns false, so that
// a change of the tables that breaks the data fails the build.

// Closed: no edge belongs to a single triangle.
bool isClosed(vtkPolyData* surface, const std::string& name);

// Layer IV's band and the thinnest septum between two barrels, in
// micrometres; the reference data's are the defaults.
struct FieldBounds
{
  double layerTop = -800.0;
  double layerBottom = -1400.0;
  double thinnestSeptum = 30.0;
};

// Every barrel in layer IV's band, and a septum between any two barrels.
bool isWellSeparated(const std::vector<Barrel>& field, const FieldBounds& limits = FieldBounds());
}

#endif
