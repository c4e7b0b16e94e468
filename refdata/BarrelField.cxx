#include "BarrelField.h"

#include "ModelTable.h"

#include <iterator>
#include <string_view>

namespace pexora
{
namespace
{
// Each barrel's size in micrometres: across the rows, along the row, and the
// height of the column. In the order they are made, which the random
// deviations follow: another order would give other files.
struct BarrelRecipe
{
  const char* name; // as the model table names it
  double across;
  double along;
  double height;
};

constexpr BarrelRecipe barrelRecipes[] = {
  { "BE", 360, 310, 370 },
  { "GA", 375, 320, 375 },
  { "DE", 385, 320, 375 },
  { "B1", 360, 310, 365 },
  { "B2", 345, 300, 350 },
  { "B3", 325, 285, 340 },
  { "B4", 300, 265, 335 },
  { "C1", 385, 330, 385 },
  { "C2", 365, 315, 370 },
  { "C3", 345, 295, 355 },
  { "C4", 320, 275, 340 },
  { "D1", 395, 335, 390 },
  { "D2", 375, 320, 375 },
  { "D3", 355, 300, 360 },
  { "D4", 330, 280, 345 },
  { "E1", 400, 335, 390 },
  { "E2", 380, 320, 375 },
  { "E3", 360, 300, 360 },
  { "E4", 335, 285, 345 },
};

// A barrel's place in the field: row 0..3 is B..E and arcs count rostrally
// from 1. The model table gives the rows' barrels theirs; the straddlers,
// which belong to no row, sit caudal of arc 1, half-way between two rows.
struct StraddlerPlace
{
  const char* name;
  FieldPlace place;
};

constexpr StraddlerPlace straddlerPlaces[] = {
  { "BE", { 0.5, -0.15 } },
  { "GA", { 1.5, -0.15 } },
  { "DE", { 2.5, -0.15 } },
};

constexpr std::size_t recipeCount(std::string_view name)
{
  std::size_t count = 0;
  for (const BarrelRecipe& recipe : barrelRecipes)
  {
    count += name == recipe.name ? 1 : 0;
  }
  return count;
}

constexpr bool hasStraddlerPlace(std::string_view name)
{
  for (const StraddlerPlace& straddler : straddlerPlaces)
  {
    if (name == straddler.name)
    {
      return true;
    }
  }
  return false;
}

// Every barrel of the model table is made once, and placed; nothing else is.
constexpr bool recipesMatchTheModels()
{
  std::size_t barrels = 0;
  for (const Model& model : modelTable)
  {
    if (model.role != ModelRole::Barrel)
    {
      continue;
    }
    ++barrels;
    if (recipeCount(model.name) != 1 || (model.row == 0 && !hasStraddlerPlace(model.name)))
    {
      return false;
    }
  }
  return barrels == std::size(barrelRecipes);
}
static_assert(recipesMatchTheModels(), "every barrel of the model table needs one recipe and a place");

FieldPlace placeOf(const Model& model)
{
  if (model.row != 0)
  {
    return { static_cast<double>(model.row - 'B'), static_cast<double>(model.arc) };
  }
  for (const StraddlerPlace& straddler : straddlerPlaces)
  {
    if (std::string_view(model.name) == straddler.name)
    {
      return straddler.place;
    }
  }
  return {};
}

// From C1 under the viewer's "C1" label; E3 then falls under "E3". Layer
// IV's middle rises a little towards the rostral arcs.
constexpr FieldLayout referenceLayout = {
  { 440.0, 60.0 },   // arc step
  { 340.0, -456.0 }, // row step
  { 1.0, 1.0 },      // C1
  { -800.0, 377.0 }, // its centre
  -1110.0,           // layer IV's middle
  12.0,              // rise per arc
  -8.0,              // rise per row
  10.0,              // sample spacing
  40.0,              // sample margin
  200.0,             // bump size
  0x0ba22e15,        // seed
};
}

std::vector<Barrel> makeBarrelField()
{
  std::vector<BarrelPlan> plans;
  for (const BarrelRecipe& recipe : barrelRecipes)
  {
    const Model& model = modelTable[modelIndex(recipe.name)];
    plans.push_back(
      { model.name, model.file, placeOf(model), recipe.across, recipe.along, recipe.height });
  }
  return makeBarrels(plans, referenceLayout);
}
}
