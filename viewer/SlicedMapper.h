#ifndef PEXORA_SLICED_MAPPER_H
#define PEXORA_SLICED_MAPPER_H

#include "DirectBufferMapper.h"

#include <vtkCommand.h>

namespace pexora
{
// A mapper that draws a large triangle surface in slices of at most
// `TrianglesPerSlice` triangles, one draw call each, and between two slices
// invokes a `SliceDrawnEvent` (call data: the fraction drawn, a double) and
// stops if the window's render was aborted meanwhile. On a software renderer
// one draw of a few million triangles takes seconds, and a frame that has to
// give way to input can only do so between draws. Anything else (other cell
// kinds, picking, selection, wireframe) is drawn as VTK draws it.
class SlicedMapper : public DirectBufferMapper
{
public:
  static SlicedMapper* New();
  vtkTypeMacro(SlicedMapper, DirectBufferMapper);

  // Not VTK's ProgressEvent: a mapper invokes that as its pipeline updates.
  static constexpr unsigned long SliceDrawnEvent = vtkCommand::UserEvent + 1;

  vtkSetClampMacro(TrianglesPerSlice, vtkIdType, 1, VTK_ID_MAX);
  vtkGetMacro(TrianglesPerSlice, vtkIdType);

  // Slices drawn in the last draw that was sliced; 0 when drawn whole.
  int GetSlicesDrawn() const { return this->SlicesDrawn; }

protected:
  SlicedMapper() = default;
  void RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor) override;

private:
  bool drawsOnlyTriangles(vtkRenderer* renderer, vtkActor* actor) const;

  // About 30 ms of a software renderer's work.
  vtkIdType TrianglesPerSlice = 65536;
  int SlicesDrawn = 0;
};
}

#endif
