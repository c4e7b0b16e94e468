// PexoraLauncher: starts the viewer from the folder the launcher was installed
// in, because the viewer finds vrmlData/ relative to its working directory.

#include "LaunchLocation.h"
#include "ViewerProcess.h"

#include <iostream>

int main(int argc, char* argv[])
{
  // Only argv[0] matters; further arguments are deliberately not passed on.
  const pexora::LaunchLocation where = pexora::locateLauncher(argc > 0 ? argv[0] : nullptr);

  // std::endl flushes each line, so they precede anything the viewer prints.
  std::cout << "ArgV[0]:" << where.invocation << std::endl;
  std::cout << "Last Part of String:" << where.name << std::endl;
  std::cout << "First Part of String:" << where.directory << std::endl;
  std::cout << "VrmlData is at:" << where.dataPath << std::endl;

  return pexora::runViewer(where.workingDirectory);
}
