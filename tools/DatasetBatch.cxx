/*
 * Runs one child process per dataset and merges their output in the order of the folders. Each
 * child writes its rows and its messages into two pipes, which a single poll loop empties into
 * that dataset's buffers. Only the front dataset, the first not yet put out, may print; the later
 * ones keep their output in memory until it is their turn. A child is reaped once both of its
 * pipes have ended, and its exit status then decides whether its rows count.
 */
#include "DatasetBatch.h"

#include "DatasetArgument.h"
#include "TableTarget.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pexora
{
namespace
{
// One dataset's child and what it has written so far. A descriptor of -1 means that pipe is not
// open, and pid is -1 unless a child is running.
struct BatchDataset
{
  std::string folder;
  pid_t pid = -1;
  int rowsFd = -1;
  int linesFd = -1;
  std::string rows;
  std::string partialLine;
  std::vector<std::string> lines; // held back until the datasets before it are out
  bool finished = false;
  int status = 0;
};

// The count of datasets done, as one line kept at the bottom of a terminal;
// other lines are written above it.
class ProgressLine
{
public:
  explicit ProgressLine(std::size_t total)
    : On(total > 1 && isatty(STDERR_FILENO))
    , Total(total)
  {
  }

  void line(const std::string& text)
  {
    // Return to the line's start and clear it, so that the text replaces the count, which is then
    // drawn again below.
    std::cerr << (this->Shown ? "\r\033[K" : "") + text + "\n" << std::flush;
    this->Shown = false;
    this->show();
  }

  void done()
  {
    ++this->Done;
    this->show();
  }

  void finish()
  {
    if (this->Shown)
    {
      std::cerr << "\n" << std::flush;
    }
  }

private:
  void show()
  {
    if (this->On)
    {
      std::cerr << "\r\033[KMeasured " + std::to_string(this->Done) + " of " + std::to_string(this->Total) +
          " datasets"
                << std::flush;
      this->Shown = true;
    }
  }

  bool On;
  std::size_t Total;
  std::size_t Done = 0;
  // Whether the count stands on the current line, with no newline after it yet.
  bool Shown = false;
};

// Starts the dataset's child with both outputs piped back. On false no child is left and both
// pipes are closed.
bool start(BatchDataset& dataset, const BatchSettings& settings, unsigned cores)
{
  int rows[2], lines[2];
  // Close-on-exec drops these descriptors at execv; the copies dup2 puts on standard output and
  // error do not carry the flag and stay open.
  if (pipe2(rows, O_CLOEXEC) != 0)
  {
    return false;
  }
  if (pipe2(lines, O_CLOEXEC) != 0)
  {
    close(rows[0]);
    close(rows[1]);
    return false;
  }
  std::vector<std::string> words = { settings.program, "--jobs", std::to_string(cores), "--no-header" };
  if (settings.noCache)
  {
    words.push_back("--no-cache");
  }
  // Ends the options, so that a folder whose name begins with a dash is still taken as a folder.
  words.push_back("--");
  words.push_back(dataset.folder);
  std::vector<char*> argv;
  for (std::string& word : words)
  {
    // These pointers go into words, which must not change from here until execv.
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0)
  {
    // A batch stopped by SIGKILL stops its datasets too.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent id shows
    // that.
    if (getppid() != parent)
    {
      _exit(1);
    }
    dup2(rows[1], STDOUT_FILENO);
    dup2(lines[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    const std::string why =
      "Cannot measure " + dataset.folder + ": cannot start " + words[0] + ": " + std::strerror(errno) + "\n";
    // Standard error is the pipe by now, so this arrives as one of the dataset's own lines. _exit
    // leaves the stream buffers copied from the parent unflushed.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, why.data(), why.size());
    _exit(1);
  }
  // The parent must give up its write ends, or reading would never come to the end of the pipes.
  close(rows[1]);
  close(lines[1]);
  if (pid < 0)
  {
    close(rows[0]);
    close(lines[0]);
    return false;
  }
  watchChild(pid);
  dataset.pid = pid;
  dataset.rowsFd = rows[0];
  dataset.linesFd = lines[0];
  return true;
}

// Reads what is there; false at the end of the pipe.
bool drain(int fd, std::string& into)
{
  char buffer[65536];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0)
  {
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
  // An interrupted or empty read leaves the pipe open for the next round; other errors count as
  // its end.
  return got < 0 && (errno == EINTR || errno == EAGAIN);
}

// Moves whole lines out of partialLine: "ab\ncd" yields "ab" and keeps "cd" for the next read. At
// the end of the pipe a last line without a newline is taken too.
void takeLines(BatchDataset& dataset, bool atEnd)
{
  std::size_t end;
  while ((end = dataset.partialLine.find('\n')) != std::string::npos)
  {
    dataset.lines.push_back(dataset.partialLine.substr(0, end));
    dataset.partialLine.erase(0, end + 1);
  }
  if (atEnd && !dataset.partialLine.empty())
  {
    dataset.lines.push_back(dataset.partialLine);
    dataset.partialLine.clear();
  }
}

// Collects the exit status once both pipes have ended, so that all the output is in before the
// rows are kept or dropped.
void reap(BatchDataset& dataset)
{
  int status = 0;
  while (waitpid(dataset.pid, &status, 0) < 0 && errno == EINTR)
  {
  }
  forgetChild(dataset.pid);
  dataset.pid = -1;
  dataset.finished = true;
  // 0, 1 and 3 are the statuses a batch passes on; another status, or a signal, counts as a failed
  // measurement.
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 3))
  {
    dataset.status = WEXITSTATUS(status);
    return;
  }
  // Part of a table is no table: its rows are left out.
  dataset.rows.clear();
  dataset.status = 1;
  dataset.lines.push_back("Cannot measure " + dataset.folder + ": its measuring process " +
    (WIFSIGNALED(status) ? "was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
          strsignal(WTERMSIG(status)) + ")"
                         : "ended with status " + std::to_string(WEXITSTATUS(status))));
}
}

unsigned availableCores()
{
  if (const char* slurm = std::getenv("SLURM_CPUS_PER_TASK"))
  {
    char* end = nullptr;
    const long cores = std::strtol(slurm, &end, 10);
    // The whole text must be a positive number: "8" is taken, while "8x" and "0" fall through to
    // the affinity mask.
    if (end != slurm && *end == '\0' && cores > 0 && cores < 1 << 20)
    {
      return static_cast<unsigned>(cores);
    }
  }
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
  {
    return static_cast<unsigned>(CPU_COUNT(&allowed));
  }
  // hardware_concurrency may return 0 when it cannot tell.
  return std::max(1u, std::thread::hardware_concurrency());
}

int measureBatch(
  const std::vector<std::string>& folders, const BatchSettings& settings, std::ostream& table, bool& noneRead)
{
  noneRead = true;
  std::vector<BatchDataset> datasets(folders.size());
  std::size_t measurable = 0;
  for (std::size_t d = 0; d < folders.size(); ++d)
  {
    datasets[d].folder = folders[d];
    const std::string problem = datasetArgumentProblem(folders[d]);
    if (!problem.empty())
    {
      // Finished before the loop starts, so no process is spent on it, yet its line still comes
      // out in its place.
      datasets[d].finished = true;
      datasets[d].status = 3;
      datasets[d].lines.push_back("Cannot measure " + folders[d] + ": " + problem);
    }
    else
    {
      ++measurable;
    }
  }
  const unsigned jobs = std::max(1u, settings.jobs);
  // With 8 jobs and 3 measurable folders, 3 run at once on 8 / 3 = 2 cores each; with 20 folders,
  // 8 run on one core each. The lower bound of 1 keeps the division valid when nothing is
  // measurable.
  const std::size_t running = std::max<std::size_t>(1, std::min<std::size_t>(jobs, measurable));
  // Cores a batch does not use for datasets of its own go to the ones it has.
  const unsigned cores = std::max(1u, static_cast<unsigned>(jobs / running));

  ProgressLine progress(folders.size());
  std::size_t next = 0;  // the next dataset to start
  std::size_t front = 0; // the first dataset whose rows are not out yet
  // How many of the front dataset's lines are out; it starts again at 0 when the front moves on.
  std::size_t lineOut = 0;
  std::vector<std::size_t> busy;
  int status = 0;
  for (std::size_t d = 0; d < datasets.size(); ++d)
  {
    if (datasets[d].finished)
    {
      progress.done();
    }
  }
  while (front < datasets.size())
  {
    // The front dataset's lines go out as they come.
    for (; lineOut < datasets[front].lines.size(); ++lineOut)
    {
      progress.line(datasets[front].lines[lineOut]);
    }
    if (datasets[front].finished)
    {
      table << datasets[front].rows;
      table.flush();
      status = std::max(status, datasets[front].status);
      // One dataset with another status makes this false for good.
      noneRead = noneRead && datasets[front].status == 3;
      datasets[front].rows.clear();
      ++front;
      lineOut = 0;
      continue;
    }
    while (busy.size() < running && next < datasets.size())
    {
      BatchDataset& dataset = datasets[next++];
      if (dataset.finished)
      {
        continue;
      }
      if (!start(dataset, settings, cores))
      {
        dataset.finished = true;
        dataset.status = 1;
        dataset.lines.push_back(
          "Cannot measure " + dataset.folder + ": cannot start a process: " + std::strerror(errno));
        progress.done();
        continue;
      }
      busy.push_back(next - 1);
    }
    // No child is left only when every dataset has been gone through, so the next rounds just put
    // out the rest. Polling an empty set would wait forever.
    if (busy.empty())
    {
      continue;
    }

    std::vector<pollfd> watched;
    std::vector<std::pair<std::size_t, bool>> owners; // dataset, its rows (or its lines)
    for (std::size_t d : busy)
    {
      for (bool rows : { true, false })
      {
        const int fd = rows ? datasets[d].rowsFd : datasets[d].linesFd;
        if (fd >= 0)
        {
          watched.push_back({ fd, POLLIN, 0 });
          owners.push_back({ d, rows });
        }
      }
    }
    if (poll(watched.data(), watched.size(), -1) < 0)
    {
      continue; // a signal; the handler ends the run or it goes on
    }
    for (std::size_t w = 0; w < watched.size(); ++w)
    {
      // A closed pipe shows up here as well, since poll reports a hang-up unasked; drain then
      // finds the end.
      if (!watched[w].revents)
      {
        continue;
      }
      BatchDataset& dataset = datasets[owners[w].first];
      // By reference, so that the -1 set below marks the pipe as ended in the dataset itself.
      int& fd = owners[w].second ? dataset.rowsFd : dataset.linesFd;
      const bool open = drain(fd, owners[w].second ? dataset.rows : dataset.partialLine);
      if (!owners[w].second)
      {
        takeLines(dataset, !open);
      }
      if (!open)
      {
        close(fd);
        fd = -1;
      }
    }
    // Erasing moves the next entry into place b, so b advances only when nothing was erased.
    for (std::size_t b = 0; b < busy.size();)
    {
      BatchDataset& dataset = datasets[busy[b]];
      if (dataset.rowsFd < 0 && dataset.linesFd < 0)
      {
        reap(dataset);
        progress.done();
        busy.erase(busy.begin() + static_cast<std::ptrdiff_t>(b));
      }
      else
      {
        ++b;
      }
    }
  }
  progress.finish();
  return status;
}
}
