#ifndef PEXORA_MEASURE_SURFACE_FIGURES_H
#define PEXORA_MEASURE_SURFACE_FIGURES_H

#include "Figures.h"

namespace pexora::measure
{
// Area, bounds and open edges of any model with geometry; volume and centroid
// of the solid a closed surface encloses, exact for the triangle mesh
// (divergence theorem, in double).
//
// The solid is what the even-odd rule says is inside: a point is inside when
// a ray from it crosses the surface an odd number of times. So the figures do
// not depend on how the faces are turned: every connected piece of the
// surface is turned consistently on its own and counted positive, or
// negative when it lies inside an odd number of other pieces (a cavity).
// A surface whose faces cannot be turned consistently gets NaN and the
// reason, as does one that is not closed.
ModelFigures surfaceFigures(const NamedMesh& model);
}

#endif
