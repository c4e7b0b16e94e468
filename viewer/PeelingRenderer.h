#ifndef PEXORA_PEELING_RENDERER_H
#define PEXORA_PEELING_RENDERER_H

#include <vtkOpenGLRenderer.h>
#include <vtkSmartPointer.h>

#include <array>

namespace pexora
{
// The scene's renderer. With depth peeling on, VTK clears, copies and blends
// whole-window buffers several times per peel, though translucent surfaces
// cover only part of the window; on a software renderer that is a good share
// of a still frame. This renderer keeps the translucent pass, peeling
// included, to the window rectangle that the translucent props' bounds
// project to (a scissor box). Outside it there is no translucent fragment,
// so the picture is the same; when the box cannot be told (a prop without
// bounds, a corner behind the camera) the pass covers the whole viewport.
class PeelingRenderer : public vtkOpenGLRenderer
{
public:
  static PeelingRenderer* New();
  vtkTypeMacro(PeelingRenderer, vtkOpenGLRenderer);

  void DeviceRenderTranslucentPolygonalGeometry(vtkFrameBufferObjectBase* fbo = nullptr) override;

  // On by default; off, the translucent pass covers the whole viewport, as
  // VTK's renderer draws it.
  vtkSetMacro(Narrowing, bool);
  vtkGetMacro(Narrowing, bool);
  vtkBooleanMacro(Narrowing, bool);

  // The last translucent pass's box in window pixels (x, y, width, height),
  // or the whole viewport when it was not narrowed.
  std::array<int, 4> lastTranslucentBox() const { return this->LastBox; }

protected:
  PeelingRenderer() = default;

private:
  bool translucentBox(std::array<int, 4>& box);

  bool Narrowing = true;
  std::array<int, 4> LastBox{ 0, 0, 0, 0 };
};

vtkSmartPointer<vtkRenderer> makePeelingRenderer();
}

#endif
