/*
 * Both functions search what the process printed for a problem. importReason() lets that replace
 * the plain fact, while crashReason() appends it to how the process ended.
 */
#include "ImportFailure.h"

#include "ImporterMessages.h"
#include "ReaderReport.h"

#include <csignal>
#include <cstring>
#include <sstream>
#include <sys/wait.h>

namespace pexora
{
std::string importReason(const std::string& printed, const std::string& fact)
{
  const std::string problem = importerProblem(printed);
  return problem.empty() ? fact : problem;
}

std::string crashReason(int waitStatus, const std::string& printed, const std::string& reader)
{
  std::ostringstream text;
  const std::string who = reader.empty() ? "the VRML reader" : reader;
  // Expects the status wait() gives for a process that has ended: whatever is not death by a
  // signal is worded as an exit, so exit code 1 becomes "gave up (exit status 1)".
  if (WIFSIGNALED(waitStatus))
  {
    text << who << " crashed (signal " << WTERMSIG(waitStatus) << ", "
         << strsignal(WTERMSIG(waitStatus)) << ")";
  }
  else
  {
    text << who << " gave up (exit status " << WEXITSTATUS(waitStatus) << ")";
  }
  // What it said before it died is often the real story.
  const std::string problem = reader.empty() ? importerProblem(printed) : readerReport(printed);
  if (!problem.empty())
  {
    text << " after: " << problem;
  }
  return text.str();
}
}
