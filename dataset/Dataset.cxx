/*
 * Turns the compiled-in model table into a Dataset and searches datasets by role. The searches
 * give positions in dataset.models, not pointers, so a result belongs to the dataset it was asked
 * of and holds while its models keep their order. Nothing here changes a dataset once it is built.
 */
#include "Dataset.h"

#include "DatasetFolder.h"
#include "ModelTable.h"

namespace pexora
{
namespace
{
Dataset fromModelTable()
{
  Dataset dataset;
  for (const Model& model : modelTable)
  {
    DatasetModel entry;
    entry.name = model.name;
    entry.file = std::string(modelFolderName) + "/" + model.file;
    // The model's position in the table, worked out from its address. The loop must go by
    // reference for this: a copy would have an address outside the table.
    const bool control = std::size_t(&model - modelTable.data()) == controlIndex;
    entry.role = model.role == ModelRole::Barrel ? DatasetRole::Barrel
      : control                                  ? DatasetRole::Control
                                                 : DatasetRole::Deprived;
    entry.row = model.row;
    entry.arc = model.arc;
    // The reference layout names its straddlers BE (beta), GA (gamma) and
    // DE (delta).
    const std::string name = model.name;
    entry.straddler = name == "GA" ? 3 : name == "DE" ? 4 : name == "BE" ? 2 : 0;
    entry.colour = { model.color.red, model.color.green, model.color.blue };
    entry.opacity = model.opacity;
    entry.drawnRaise = model.zOffset;
    dataset.models.push_back(entry);
  }
  return dataset;
}
}

const Dataset& builtInDataset()
{
  // Built on the first call and shared by later ones, so the returned reference stays valid until
  // the program ends.
  static const Dataset dataset = fromModelTable();
  return dataset;
}

std::optional<std::size_t> roleIndex(const Dataset& dataset, DatasetRole role)
{
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    if (dataset.models[m].role == role)
    {
      return m;
    }
  }
  return std::nullopt;
}

std::vector<std::size_t> barrelIndices(const Dataset& dataset)
{
  std::vector<std::size_t> barrels;
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    if (dataset.models[m].role == DatasetRole::Barrel)
    {
      barrels.push_back(m);
    }
  }
  return barrels;
}
}
