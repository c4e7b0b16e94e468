#include "SectionShading.h"

#include "DirectBufferMapper.h"

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkShaderProperty.h>

namespace pexora
{
namespace
{
// The inside of a cut model: its own colour, this much darker.
constexpr double insideShade = 0.5;

void scaled(const double colour[3], double factor, double out[3])
{
  for (int i = 0; i < 3; ++i)
  {
    out[i] = colour[i] * factor;
  }
}

// Put in before VTK's own substitutions, these leave it no tag to put its
// clipping at.
struct ShaderEdit
{
  bool vertex; // else the fragment shader
  const char* tag;
  const char* code;
};

const ShaderEdit clipEdits[] = {
  // VTK sets the planes only where it finds numClipPlanes used.
  { true, "//VTK::Clip::Dec",
    "uniform int numClipPlanes;\nuniform vec4 clipPlanes[6];\nout float sectionSide;" },
  { true, "//VTK::Clip::Impl",
    "sectionSide = numClipPlanes > 0 ? dot(clipPlanes[0], vertexMC) : 1.0;\n"
    "  gl_ClipDistance[0] = sectionSide;" },
  { false, "//VTK::Clip::Dec", "in float sectionSide;" },
  { false, "//VTK::Clip::Impl", "if (sectionSide < 0.0) discard;" },
};
}

void shadeCut(vtkActor* model, DirectBufferMapper* full, bool clip)
{
  vtkShaderProperty* shaders = model->GetShaderProperty();
  for (const ShaderEdit& edit : clipEdits)
  {
    if (clip && edit.vertex)
    {
      shaders->AddVertexShaderReplacement(edit.tag, true, edit.code, false);
    }
    else if (clip)
    {
      shaders->AddFragmentShaderReplacement(edit.tag, true, edit.code, false);
    }
    else if (edit.vertex)
    {
      shaders->ClearVertexShaderReplacement(edit.tag, true);
    }
    else
    {
      shaders->ClearFragmentShaderReplacement(edit.tag, true);
    }
  }
  if (full)
  {
    full->setClipDistance(clip);
  }
}

void followOutside(vtkProperty* inside, vtkProperty* front)
{
  double colour[3];
  scaled(front->GetAmbientColor(), insideShade, colour);
  inside->SetAmbientColor(colour);
  scaled(front->GetDiffuseColor(), insideShade, colour);
  inside->SetDiffuseColor(colour);
  inside->SetSpecularColor(front->GetSpecularColor());
  inside->SetAmbient(front->GetAmbient());
  inside->SetDiffuse(front->GetDiffuse());
  inside->SetSpecular(front->GetSpecular());
  inside->SetSpecularPower(front->GetSpecularPower());
  inside->SetOpacity(front->GetOpacity());
}
}
