#ifndef PEXORA_DIRECT_BUFFER_MAPPER_H
#define PEXORA_DIRECT_BUFFER_MAPPER_H

#include <vtkOpenGLPolyDataMapper.h>
#include <vtkSmartPointer.h>

class vtkOpenGLState;
class vtkOpenGLVertexBufferObject;

#include <cstddef>
#include <vector>

namespace pexora
{
// A polygon mapper for surfaces made of triangles only, as the models are:
// their point ids already are an OpenGL index buffer, and this mapper hands
// the triangles' id array to OpenGL as it is (32-bit ids: straight from the
// loader's or the cache's memory; 64-bit ids: narrowed in one pass), where
// VTK's generic path copies every triangle into a growing vector first. The
// vertex buffers stay VTK's own: normals already go up without a copy, and
// the points need VTK's shift and scale, which keeps coordinates precise.
// Anything else (polygons of more than three points, wireframe or point
// representation, edges shown) is built by the superclass. Degenerate
// triangles, which VTK leaves out, are kept: they cover no pixel, and the
// triangle numbers OpenGL sees stay the cell ids.
class DirectBufferMapper : public vtkOpenGLPolyDataMapper
{
public:
  static DirectBufferMapper* New();
  vtkTypeMacro(DirectBufferMapper, vtkOpenGLPolyDataMapper);

  // Whether the triangles' index buffer of the last build came straight from
  // the input's ids.
  bool builtDirectly() const { return this->BuiltDirectly; }

  // Builds the buffers the next draw of `actor` needs, outside a frame (the
  // window's context is made current): a step the event loop takes between
  // input, so that the frame that first draws a large mesh does not build it.
  void buildBuffers(vtkRenderer* renderer, vtkActor* actor);

  // Uploads the input's point normals into the window's buffer cache, where
  // the next build of the buffers finds them uploaded: a step of its own
  // before buildBuffers().
  void uploadNormals(vtkRenderer* renderer);

  // With an upload slice (0: none), a triangles' index buffer of more ids
  // than the slice is left out as the buffers are built: uploadNextSlice()
  // allocates it, then fills it a slice at a time; a draw does what is left
  // first.
  void setUploadSlice(std::size_t ids) { this->UploadSlice = ids; }
  // 32 MiB of ids: some tens of milliseconds on a software renderer.
  static constexpr std::size_t defaultUploadSlice = std::size_t{ 1 } << 23;
  // Allocates the index buffer or fills its next slice; false when nothing
  // was left.
  bool uploadNextSlice();
  // Whether the last build's index buffer is filled.
  bool uploaded() const { return this->PendingNext >= this->PendingCount; }

  // Whether the actor's shaders write gl_ClipDistance[0] (the section
  // plane's, SectionPlane.h): then, while the mapper clips, OpenGL drops
  // what the plane cuts away before rasterising it, rather than each of its
  // fragments being discarded.
  void setClipDistance(bool on) { this->ClipDistance = on; }

protected:
  // OpenGL's first clip distance on for as long as it lives, when the
  // mapper clips with it.
  class ClipDistanceScope
  {
  public:
    ClipDistanceScope(DirectBufferMapper& mapper, vtkRenderer* renderer);
    ~ClipDistanceScope();
    ClipDistanceScope(const ClipDistanceScope&) = delete;
    void operator=(const ClipDistanceScope&) = delete;

  private:
    vtkOpenGLState* State = nullptr; // while on
  };

  DirectBufferMapper() = default;
  ~DirectBufferMapper() override = default;

  void RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor) override;
  // Fills what is left of a sliced upload.
  void completeUpload();

  void BuildIBO(vtkRenderer* renderer, vtkActor* actor, vtkPolyData* poly) override;
  // For float points in triangles alone, the bounds of the points the
  // triangles use, in one pass over their ids (VTK's walks the cells); the
  // same figures. Anything else: the superclass's.
  void ComputeBounds() override;

  // Whether the triangles' buffer can come straight from the ids: surface
  // representation without edges, and every polygon a triangle.
  virtual bool CanBuildDirectly(vtkActor* actor, vtkPolyData* poly);

private:
  DirectBufferMapper(const DirectBufferMapper&) = delete;
  void operator=(const DirectBufferMapper&) = delete;

  void UploadTriangles(vtkCellArray* triangles);
  void dropPending();

  bool BuiltDirectly = false;
  bool ClipDistance = false;
  std::size_t UploadSlice = 0;
  // The ids of a sliced upload as OpenGL takes them: the input's 32-bit ids
  // (their array held until uploaded), or 64-bit ones narrowed into a copy;
  // their count and the first one not uploaded yet.
  vtkSmartPointer<vtkDataArray> PendingArray;
  std::vector<unsigned int> PendingNarrowed;
  const unsigned int* PendingIds = nullptr;
  std::size_t PendingCount = 0;
  std::size_t PendingNext = 0;
  bool PendingAllocated = false;
  // The normals' buffer uploaded ahead, held until a build takes it.
  vtkSmartPointer<vtkOpenGLVertexBufferObject> EarlyNormals;
  // The input and mesh time the bounds were last computed for.
  vtkPolyData* BoundsInput = nullptr; // only compared, never used
  vtkMTimeType BoundsTime = 0;
  double InputBounds[6] = { 0, 0, 0, 0, 0, 0 };
};
}

#endif
