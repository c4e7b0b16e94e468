/*
 * Words an import's failure as a phrase, taking a dead process's reason from its wait status.
 */
#include "ImportFailure.h"

#include <csignal>
#include <cstring>
#include <sstream>
#include <sys/wait.h>

namespace pexora
{
std::string noShapeReason(const std::string&)
{
  return "it holds no shape";
}

std::string crashReason(int waitStatus, const std::string&)
{
  std::ostringstream text;
  // The signal number has meaning only after a death by signal; otherwise the exit status is read.
  if (WIFSIGNALED(waitStatus))
  {
    text << "the VRML reader crashed (signal " << WTERMSIG(waitStatus) << ", "
         << strsignal(WTERMSIG(waitStatus)) << ")";
  }
  else
  {
    text << "the VRML reader gave up (exit status " << WEXITSTATUS(waitStatus) << ")";
  }
  return text.str();
}
}
