#ifndef PEXORA_SECTION_SHADING_H
#define PEXORA_SECTION_SHADING_H

class vtkActor;
class vtkProperty;

namespace pexora
{
class DirectBufferMapper;

// How a model the section plane cuts is drawn (SectionPlane.h). VTK's own
// clipping computes six distances for every fragment whatever the planes
// and discards the fragments cut away; with the cut on, the model's shaders
// compute the one plane's distance instead, and also give it to
// gl_ClipDistance[0], which its full mapper then turns on, so that OpenGL
// drops the triangles cut away before rasterising them. The decimated
// copies' and boxes' mappers (LevelOfDetail) discard as VTK does. Every
// mapper the model is drawn with must be given the planes while it is on.
void shadeCut(vtkActor* model, DirectBufferMapper* full, bool cut);

// The inside of a cut model (its back faces) in its outside's colour, half
// as bright, and as opaque: it follows whatever the display modes and the
// barrel maps make of the outside. VTK's setters only mark a change when a
// value changes, so called before every frame it costs no shader rebuild.
void followOutside(vtkProperty* inside, vtkProperty* outside);
}

#endif
