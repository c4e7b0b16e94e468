/*
 * Runs the data generator through runChild and reduces its report to an error text.
 */
#include "DataAtSize.h"

#include "Spawn.h"

namespace bench
{
std::string writeDataAtSize(
  const std::string& generator, const std::string& folder, long triangles, int timeoutSeconds)
{
  // The final false leaves out --spawned-at, so the generator sees just these arguments.
  const ChildReport made = runChild(generator,
    { folder + "/vrmlData", "--volume-triangles", std::to_string(triangles) }, folder,
    timeoutSeconds, false);
  return made.problem.empty() ? std::string() : "data generator failed (" + made.problem + ")";
}
}
