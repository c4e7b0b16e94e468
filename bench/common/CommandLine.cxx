/*
 * Turns CLI11's parse exceptions into an exit status the caller can return from main.
 */
#include "CommandLine.h"

#include <string>

namespace bench
{
std::optional<int> parseCommandLine(CLI::App& app, int argc, char* argv[])
{
  const std::string name = app.get_name();
  app.failure_message([name](const CLI::App*, const CLI::Error& error) {
    return name + ": " + error.what() + " (see " + name + " --help)\n";
  });
  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    // app.exit prints the help text or the failure message; CLI11's various error codes all become
    // 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  return std::nullopt;
}
}
