#pragma once

#include <string>

namespace pexora
{

// Where the launcher lives, worked out from the path it was invoked under.
struct LaunchLocation
{
  std::string invocation;       // argv[0] exactly as received; empty if missing
  std::string name;             // from the last "/" to the end, e.g. "/PexoraLauncher"
  std::string directory;        // before the last "/"; empty stands for the root folder
  std::string dataPath;         // directory + "/vrmlData"
  std::string workingDirectory; // the folder the viewer is started in
};

// argv0 may be null (a program started with an empty argument list).
LaunchLocation locateLauncher(const char* argv0);

} // namespace pexora
