/*
 * Splits the drawing of a large triangle mesh into several draw calls, so that a frame can be
 * abandoned between them. RenderPieceDraw() hands small meshes and whatever drawsOnlyTriangles()
 * refuses to the superclass; otherwise it prepares the shader once and walks the bound index
 * buffer slice by slice, letting observers abort the window's render in between.
 */
#include "SlicedMapper.h"

#include <vtkActor.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLIndexBufferObject.h>
#include <vtkOpenGLVertexBufferObjectGroup.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkShaderProgram.h>
#include <vtk_glew.h>

#include <algorithm>
#include <cstdint>

namespace pexora
{
vtkStandardNewMacro(SlicedMapper);

bool SlicedMapper::drawsOnlyTriangles(vtkRenderer* renderer, vtkActor* actor) const
{
  vtkProperty* property = actor->GetProperty();
  if (renderer->GetSelector() || this->PointPicking ||
    property->GetRepresentation() != VTK_SURFACE || property->GetEdgeVisibility())
  {
    return false;
  }
  // Indices in any other primitive's buffer, or in a selection buffer, mean that more than plain
  // triangles has to be drawn.
  for (int i = PrimitiveStart; i < PrimitiveEnd; ++i)
  {
    if (this->SelectionPrimitives[i].IBO->IndexCount ||
      (i != PrimitiveTris && this->Primitives[i].IBO->IndexCount))
    {
      return false;
    }
  }
  return true;
}

void SlicedMapper::RenderPieceDraw(vtkRenderer* renderer, vtkActor* actor)
{
  this->completeUpload();
  vtkOpenGLHelper& triangles = this->Primitives[PrimitiveTris];
  const std::size_t indices = triangles.IBO->IndexCount;
  const std::size_t sliceIndices = static_cast<std::size_t>(this->TrianglesPerSlice) * 3;
  if (indices <= sliceIndices || !this->drawsOnlyTriangles(renderer, actor))
  {
    this->SlicesDrawn = 0;
    this->Superclass::RenderPieceDraw(renderer, actor);
    return;
  }

  // UpdateShaders() reads these flags, which must describe a plain surface draw.
  this->DrawingVertices = false;
  this->DrawingSelection = false;
  this->UpdateShaders(triangles, renderer, actor);
  vtkShaderProgram* program = triangles.Program;
  // A shader that looks cells up by gl_PrimitiveID (cell colours or
  // normals) needs each slice's first cell: the count restarts every draw.
  const bool numbersCells = program && program->IsUniformUsed("PrimitiveIDOffset");
  const int vertices = this->VBOs->GetNumberOfTuples("vertexMC");
  vtkRenderWindow* window = renderer->GetRenderWindow();

  this->SlicesDrawn = 0;
  const ClipDistanceScope clipped(*this, renderer);
  triangles.IBO->Bind();
  for (std::size_t first = 0; first < indices; first += sliceIndices)
  {
    // With 150000 triangles and the default slice, the second pass starts at index 196608 of
    // 450000 and reports about 0.44. An abort leaves the loop, not the function, so the clean-up
    // below still runs.
    if (first > 0)
    {
      double drawn = static_cast<double>(first) / static_cast<double>(indices);
      this->InvokeEvent(SliceDrawnEvent, &drawn);
      if (window->GetAbortRender())
      {
        break;
      }
    }
    if (numbersCells)
    {
      program->SetUniformi(
        "PrimitiveIDOffset", this->PrimitiveIDOffset + static_cast<int>(first / 3));
    }
    // The last slice takes what is left: 56784 indices in that example, after two of 196608.
    const std::size_t count = std::min(sliceIndices, indices - first);
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(vertices - 1),
      static_cast<GLsizei>(count), GL_UNSIGNED_INT,
      reinterpret_cast<const GLvoid*>(static_cast<std::uintptr_t>(first * sizeof(GLuint))));
    ++this->SlicesDrawn;
  }
  triangles.IBO->Release();
  // Puts back the offset that the last slice changed in the program.
  if (numbersCells)
  {
    program->SetUniformi("PrimitiveIDOffset", this->PrimitiveIDOffset);
  }
}
}
