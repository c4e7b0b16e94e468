#include "LaunchLocation.h"

#include "ExecutablePath.h"

#include <sys/stat.h>

namespace
{

// The folder holding the running program, as the operating system reports it,
// without a trailing "/" (so the root folder is ""). "." when it cannot tell.
std::string reportedFolder()
{
  const std::optional<std::string> program = pexora::executablePath();
  if (!program)
  {
    return ".";
  }
  const std::string::size_type slash = program->rfind('/');
  return slash == std::string::npos ? "." : program->substr(0, slash);
}

// A link to the launcher (such as /usr/bin/pexora) names the link's folder,
// where neither the viewer nor its data lie.
bool namesSymbolicLink(const std::string& path)
{
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

namespace pexora
{

LaunchLocation locateLauncher(const char* argv0)
{
  LaunchLocation where;
  where.invocation = argv0 ? argv0 : "";

  // Without a "/" the program was found through PATH (or argv[0] is bogus), and
  // through a symbolic link argv[0] names the link: either way argv[0] says
  // nothing about where the launcher lives. Place the name in the folder the
  // system reports, as if the launcher had been invoked by that full path.
  std::string path = where.invocation;
  if (path.find('/') == std::string::npos)
  {
    path = reportedFolder() + "/" + path;
  }
  else if (namesSymbolicLink(path))
  {
    path = reportedFolder() + path.substr(path.rfind('/'));
  }

  const std::string::size_type slash = path.rfind('/');
  where.name = path.substr(slash);
  where.directory = path.substr(0, slash);
  where.dataPath = where.directory + "/vrmlData";
  // An empty directory part means the "/" was the first character: the root.
  where.workingDirectory = where.directory.empty() ? "/" : where.directory;
  return where;
}

} // namespace pexora
