#include "DirectBufferMapper.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLState.h>
#include <vtkOpenGLVertexBufferObject.h>
#include <vtkOpenGLVertexBufferObjectCache.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtk_glew.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace pexora
{
namespace
{
// Every cell of three points: the offsets count up in threes.
template <typename OffsetArray>
bool allTriangles(OffsetArray* offsets)
{
  const auto* offset = offsets->GetPointer(0);
  const vtkIdType count = offsets->GetNumberOfValues();
  bool triangles = true;
  // No early exit: a plain loop the compiler vectorises beats one that
  // branches out on the first polygon, which the models never hold.
  for (vtkIdType i = 0; i < count; ++i)
  {
    triangles &= offset[i] == 3 * i;
  }
  return triangles;
}

bool allTriangles(vtkCellArray* cells)
{
  return cells->IsStorage64Bit() ? allTriangles(cells->GetOffsetsArray64())
                                 : allTriangles(cells->GetOffsetsArray32());
}

// Marks the points the ids name.
template <typename IdArray>
void markUsed(IdArray* ids, std::vector<unsigned char>& used)
{
  const auto* id = ids->GetPointer(0);
  const vtkIdType count = ids->GetNumberOfValues();
  for (vtkIdType i = 0; i < count; ++i)
  {
    used[static_cast<std::size_t>(id[i])] = 1;
  }
}

// The bounds of the used points, as VTK computes a mesh's cell bounds.
void usedPointBounds(const float* points, const std::vector<unsigned char>& used, double bounds[6])
{
  double low[3] = { VTK_DOUBLE_MAX, VTK_DOUBLE_MAX, VTK_DOUBLE_MAX };
  double high[3] = { VTK_DOUBLE_MIN, VTK_DOUBLE_MIN, VTK_DOUBLE_MIN };
  for (std::size_t p = 0; p < used.size(); ++p)
  {
    if (!used[p])
    {
      continue;
    }
    for (int axis = 0; axis < 3; ++axis)
    {
      const double value = points[3 * p + axis];
      low[axis] = std::min(low[axis], value);
      high[axis] = std::max(high[axis], value);
    }
  }
  for (int axis = 0; axis < 3; ++axis)
  {
    bounds[2 * axis] = low[axis];
    bounds[2 * axis + 1] = high[axis];
  }
}
}

vtkStandardNewMacro(DirectBufferMapper);

bool DirectBufferMapper::CanBuildDirectly(vtkActor* actor, vtkPolyData* poly)
{
  vtkProperty* property = actor->GetProperty();
  vtkCellArray* polys = poly->GetPolys();
  // Surface edges need the superclass's per-triangle edge values.
  return property->GetRepresentation() == VTK_SURFACE && !property->GetEdgeVisibility() &&
    polys->GetNumberOfCells() > 0 &&
    poly->GetNumberOfPoints() <= std::numeric_limits<std::uint32_t>::max() && allTriangles(polys);
}

void DirectBufferMapper::ComputeBounds()
{
  vtkPolyData* poly = this->GetInput();
  vtkFloatArray* points =
    poly && poly->GetPoints() ? vtkFloatArray::SafeDownCast(poly->GetPoints()->GetData()) : nullptr;
  if (!points || points->GetNumberOfComponents() != 3 || poly->GetNumberOfVerts() ||
    poly->GetNumberOfLines() || poly->GetNumberOfStrips() || !poly->GetNumberOfPolys())
  {
    this->Superclass::ComputeBounds();
    return;
  }
  const vtkMTimeType meshTime = poly->GetMeshMTime();
  if (poly == this->BoundsInput && meshTime == this->BoundsTime)
  {
    std::copy(this->InputBounds, this->InputBounds + 6, this->Bounds);
    return;
  }
  vtkCellArray* polys = poly->GetPolys();
  if (!allTriangles(polys))
  {
    this->Superclass::ComputeBounds();
    return;
  }
  std::vector<unsigned char> used(static_cast<std::size_t>(points->GetNumberOfTuples()), 0);
  if (polys->IsStorage64Bit())
  {
    markUsed(polys->GetConnectivityArray64(), used);
  }
  else
  {
    markUsed(polys->GetConnectivityArray32(), used);
  }
  usedPointBounds(points->GetPointer(0), used, this->InputBounds);
  std::copy(this->InputBounds, this->InputBounds + 6, this->Bounds);
  this->BoundsInput = poly;
  this->BoundsTime = meshTime;
}

void DirectBufferMapper::uploadNormals(vtkRenderer* renderer)
{
  vtkPolyData* poly = this->GetInput();
  vtkDataArray* normals = poly ? poly->GetPointData()->GetNormals() : nullptr;
  auto* window = vtkOpenGLRenderWindow::SafeDownCast(renderer->GetRenderWindow());
  if (!normals || !window)
  {
    return;
  }
  window->MakeCurrent();
  // As VTK's build caches them: by array, as floats.
  this->EarlyNormals = vtk::TakeSmartPointer(window->GetVBOCache()->GetVBO(normals, VTK_FLOAT));
  this->EarlyNormals->UploadDataArray(normals);
}

void DirectBufferMapper::buildBuffers(vtkRenderer* renderer, vtkActor* actor)
{
  this->CurrentInput = this->GetInput();
  if (!this->CurrentInput || !this->CurrentInput->GetPoints())
  {
    return;
  }
  renderer->GetRenderWindow()->MakeCurrent();
  // As a draw starts: the shift and scale first, then the buffers.
  this->UpdateCameraShiftScale(renderer, actor);
  this->UpdateBufferObjects(renderer, actor);
  this->EarlyNormals = nullptr;
}

void DirectBufferMapper::BuildIBO(vtkRenderer* renderer, vtkActor* actor, vtkPolyData* poly)
{
  if (!this->CanBuildDirectly(actor, poly))
  {
    this->BuiltDirectly = false;
    this->Superclass::BuildIBO(renderer, actor, poly);
    return;
  }

  vtkCellArray* prims[4] = { poly->GetVerts(), poly->GetLines(), poly->GetPolys(),
    poly->GetStrips() };
  vtkProperty* property = actor->GetProperty();
  // The superclass's state goes on from what BuildBufferObjects put there;
  // the last entry tells its builds from these, so a change of path always
  // rebuilds.
  for (vtkCellArray* cells : prims)
  {
    this->TempState.Append(cells->GetNumberOfCells() ? cells->GetMTime() : 0, "cells mtime");
  }
  this->TempState.Append(property->GetVertexVisibility(), "vertex visibility");
  this->TempState.Append(true, "triangles straight from the ids");
  if (!(this->IBOBuildState != this->TempState))
  {
    return;
  }
  this->IBOBuildState = this->TempState;
  this->EdgeValues.clear();

  // The other kinds of cells as the superclass builds them for a surface.
  this->Primitives[PrimitivePoints].IBO->CreatePointIndexBuffer(prims[0]);
  this->Primitives[PrimitiveLines].IBO->CreateLineIndexBuffer(prims[1]);
  this->UploadTriangles(prims[2]);
  this->Primitives[PrimitiveTriStrips].IBO->CreateStripIndexBuffer(prims[3], false);
  if (property->GetVertexVisibility())
  {
    this->Primitives[PrimitiveVertices].IBO->CreateVertexIndexBuffer(prims);
  }
  this->BuiltDirectly = true;
}

void DirectBufferMapper::UploadTriangles(vtkCellArray* triangles)
{
  vtkOpenGLIndexBufferObject* buffer = this->Primitives[PrimitiveTris].IBO;
  const auto count = static_cast<std::size_t>(triangles->GetNumberOfConnectivityIds());
  this->dropPending();
  std::vector<unsigned int> narrowed;
  const unsigned int* ids = nullptr;
  if (triangles->IsStorage64Bit())
  {
    const vtkIdType* wide = triangles->GetConnectivityArray64()->GetPointer(0);
    narrowed.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
      narrowed[i] = static_cast<unsigned int>(wide[i]);
    }
    ids = narrowed.data();
  }
  else
  {
    // Point ids are never negative: the 32-bit ids read as unsigned ones.
    ids = reinterpret_cast<const unsigned int*>(triangles->GetConnectivityArray32()->GetPointer(0));
  }
  if (this->UploadSlice > 0 && count > this->UploadSlice)
  {
    // Neither allocated nor filled yet: the first slice allocates.
    this->PendingArray = triangles->GetConnectivityArray();
    this->PendingNarrowed = std::move(narrowed);
    this->PendingIds = this->PendingNarrowed.empty() ? ids : this->PendingNarrowed.data();
    this->PendingCount = count;
  }
  else
  {
    buffer->Upload(ids, count, vtkOpenGLBufferObject::ElementArrayBuffer);
  }
  buffer->IndexCount = count;
}

void DirectBufferMapper::dropPending()
{
  this->PendingArray = nullptr;
  this->PendingNarrowed = std::vector<unsigned int>();
  this->PendingIds = nullptr;
  this->PendingCount = 0;
  this->PendingNext = 0;
  this->PendingAllocated = false;
}

bool DirectBufferMapper::uploadNextSlice()
{
  if (this->uploaded())
  {
    return false;
  }
  vtkOpenGLIndexBufferObject* buffer = this->Primitives[PrimitiveTris].IBO;
  if (!this->PendingAllocated)
  {
    // A step of its own: the software renderer clears a new buffer, which at
    // millions of triangles costs as much as filling it. (VTK uploads no
    // null data: one id makes the buffer and marks it uploaded.)
    buffer->Upload(this->PendingIds, 1, vtkOpenGLBufferObject::ElementArrayBuffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, static_cast<GLuint>(buffer->GetHandle()));
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(this->PendingCount * sizeof(unsigned int)),
      nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    this->PendingAllocated = true;
    return true;
  }
  const std::size_t count = std::min(this->UploadSlice, this->PendingCount - this->PendingNext);
  // Through the copy target: binding an element buffer would change the
  // vertex array object that happens to be bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, static_cast<GLuint>(buffer->GetHandle()));
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(this->PendingNext * sizeof(unsigned int)),
    static_cast<GLsizeiptr>(count * sizeof(unsigned int)), this->PendingIds + this->PendingNext);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  this->PendingNext += count;
  if (this->uploaded())
  {
    this->dropPending();
  }
  return true;
}

void DirectBufferMapper::completeUpload()
{
  while (this->uploadNextSlice())
  {
  }
}

DirectBufferMapper::ClipDistanceScope::ClipDistanceScope(
  DirectBufferMapper& mapper, vtkRenderer* renderer)
{
  auto* window = vtkOpenGLRenderWindow::SafeDownCast(renderer->GetRenderWindow());
  if (window && mapper.ClipDistance && mapper.GetNumberOfClippingPlanes() > 0)
  {
    this->State = window->GetState();
    this->State->vtkglEnable(GL_CLIP_DISTANCE0);
  }
}

DirectBufferMapper::ClipDistanceScope::~ClipDistanceScope()
{
  if (this->State)
  {
    this->State->vtkglDisable(GL_CLIP_DISTANCE0);
  }
}

void DirectBufferMapper::RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor)
{
  this->completeUpload();
  const ClipDistanceScope clipped(*this, renderer);
  this->Superclass::RenderPieceDraw(renderer, actor);
}
}
