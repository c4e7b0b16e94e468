#ifndef PEXORA_SCENE_MODEL_H
#define PEXORA_SCENE_MODEL_H

// The dataset's models as one binary glTF 2.0 file, for programs without
// Pexora (Blender, web viewers): one named node, mesh and material per
// model of any role, named as the pointer names them; colours and opacities of one
// display mode; each model's figures in its node's extras.

#include "Figures.h"
#include "Dataset.h"

#include <string>
#include <vector>

class vtkPolyData;

namespace pexora
{
struct ExportedModel
{
  const DatasetModel* model;               // its name, colour and raise
  vtkPolyData* geometry;                   // its faces; models without any are left out
  float opacity;                           // in the display mode shown
  const measure::ModelFigures* figures;    // null for none
};

// How the points are stored: as floats, which every reader takes, or as
// shorts and bytes (KHR_mesh_quantization), half the size, for a web page.
enum class GlbPositions
{
  Float,
  Quantized,
};

// The GLB file's bytes. Positions stay in micrometres, as given, under a root
// node named `sceneName` that scales them to metres, glTF's unit. Returns
// an empty string when no model has a face.
std::string sceneModelGlb(const std::string& sceneName, const std::vector<ExportedModel>& models,
  GlbPositions positions = GlbPositions::Float);

// An sRGB colour component (0 to 1) as glTF's linear one.
double linearFromSrgb(double component);
}

#endif
