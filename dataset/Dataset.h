#ifndef PEXORA_DATASET_H
#define PEXORA_DATASET_H

// One animal's models as the programs read, draw, name, measure and map
// them: the reference layout's 21 files (builtInDataset()) or what a
// dataset file names. Values only: no files are read here.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pexora
{
enum class DatasetRole
{
  Barrel,   // measured, mapped, named by row and arc
  Control,  // the volume the display modes and figures compare against
  Deprived, // the volume compared with the control
  Context,  // drawn and named, neither measured nor mapped
};

struct Colour
{
  float red;
  float green;
  float blue;
};

struct DatasetModel
{
  // As the pointer, the legend, the figures and the CSV table name it.
  std::string name;
  // As the dataset file writes it, relative to the dataset's folder:
  // "vrmlData/BarrelC1.vrml", "meshes/SSp-bfd-C2.obj".
  std::string file;
  DatasetRole role = DatasetRole::Barrel;
  // A barrel's row 'A' to 'E' and arc from 1; 0 and 0 for a straddler or a
  // barrel whose place is not known, and for every other role.
  char row = 0;
  int arc = 0;
  // A straddler's place in front of arc 1: 1 alpha, 2 beta, 3 gamma,
  // 4 delta; 0 otherwise.
  int straddler = 0;
  Colour colour{ 1.0f, 0.7f, 0.7f };
  float opacity = 1.0f;
  // Added to every point after the units are converted, in micrometres:
  // where the model lies in the animal, for drawing and measuring alike.
  std::array<double, 3> offset{};
  // Along z, drawing only, in micrometres: the reference layout draws its
  // control volume raised, and measures it where it is.
  double drawnRaise = 0;
};

struct Dataset
{
  // Shown in the window's title and the legend, written by PexoraMeasure;
  // empty when not given.
  std::string animal;
  std::string group;
  // What the files' coordinates are multiplied by to give micrometres.
  double micrometresPerUnit = 1.0;
  // In the order the files are read, drawn and measured.
  std::vector<DatasetModel> models;
  // The dataset file the models came from, as given; empty for the built-in
  // dataset.
  std::string datasetFile;
};

// The reference layout: 19 barrels and the two volumes in vrmlData/.
const Dataset& builtInDataset();

// The row of the only model with this role, if any.
std::optional<std::size_t> roleIndex(const Dataset& dataset, DatasetRole role);

// The rows of the barrels, in the dataset's order.
std::vector<std::size_t> barrelIndices(const Dataset& dataset);
}

#endif
