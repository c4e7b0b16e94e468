/*
 * Runs VRML imports in forked children and collects their geometry over pipes, so that a crash or
 * a hang ends as a line of text in a result. A job goes from waiting to running to done to taken;
 * one that cannot be started goes straight to done. startWaitingJobs() fills the free child slots,
 * pump() moves bytes and notices the end of a stream or a passed deadline, and finish() turns
 * bytes and exit status into a result. After construction these run only inside take(), so the
 * pipes are drained only while a caller waits there.
 */
#include "ModelLoader.h"

#include "GeometryCheck.h"
#include "VrmlImport.h"

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataReader.h>
#include <vtkPolyDataWriter.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace pexora
{
namespace
{
using Clock = std::chrono::steady_clock;

// How a child tells the parent what the file gave, besides a clean exit with
// the geometry on the pipe.
constexpr int exitNoActor = 70;
// Kept apart from exitNoActor because finish() gives the user a reason for this one, while
// exitNoActor leaves the problem text empty.
constexpr int exitNoGeometry = 71;
constexpr int exitSendFailed = 72;

// write() may take only part of the data: if 65536 of 100000 bytes go out, the next round starts
// at byte 65536 with 34464 left.
bool writeAll(int fd, const char* data, size_t size)
{
  while (size > 0)
  {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR)
    {
      continue;
    }
    if (written <= 0)
    {
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Runs in the child: import, then send the geometry in VTK's binary format.
[[noreturn]] void readInChild(const std::string& file, int pipeOut, pid_t parent)
{
#ifdef __linux__
  // Ends with the viewer, even when the viewer is killed while loading.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have died between fork() and prctl(), and then no death signal would ever come;
  // a changed parent pid shows that.
  if (getppid() != parent)
  {
    _exit(exitSendFailed);
  }
#else
  (void)parent;
#endif
  const ImportedShape shape = importLastShape(file);
  if (shape.outcome == ImportedShape::NoActor)
  {
    _exit(exitNoActor);
  }
  if (shape.outcome == ImportedShape::NoGeometry)
  {
    _exit(exitNoGeometry);
  }
  vtkNew<vtkPolyDataWriter> writer;
  writer->SetInputData(shape.geometry);
  writer->SetFileTypeToBinary();
  writer->WriteToOutputStringOn();
  writer->Write();
  // Empty output counts as a failure, because the parent takes exit status 0 to mean that geometry
  // is on the pipe.
  const bool sent = writer->GetOutputStringLength() > 0 &&
    writeAll(pipeOut, writer->GetOutputString(), writer->GetOutputStringLength());
  // _exit: the parent's buffers, atexit handlers and X connection are not ours.
  _exit(sent ? 0 : exitSendFailed);
}

// finish() handles the statuses 0, exitNoActor and exitNoGeometry itself, so the last branch is
// left with exit codes this file does not define.
std::string describeWaitStatus(int status)
{
  std::ostringstream text;
  if (WIFSIGNALED(status))
  {
    text << "the VRML reader crashed (signal " << WTERMSIG(status) << ", "
         << strsignal(WTERMSIG(status)) << ")";
  }
  else if (WIFEXITED(status) && WEXITSTATUS(status) == exitSendFailed)
  {
    text << "the VRML reader could not send the geometry back";
  }
  else
  {
    text << "the VRML reader gave up (exit status " << WEXITSTATUS(status) << ")";
  }
  return text.str();
}

// The length is passed along because binary data may contain zero bytes. The returned smart
// pointer holds its own reference, so the geometry outlives the local reader.
vtkSmartPointer<vtkPolyData> parseGeometry(const std::string& bytes)
{
  vtkNew<vtkPolyDataReader> reader;
  reader->ReadFromInputStringOn();
  reader->SetBinaryInputString(bytes.data(), static_cast<int>(bytes.size()));
  reader->Update();
  return reader->GetOutput();
}
}

struct ModelLoader::Job
{
  // Taken entries stay in the list, and take() skips them; a file name listed twice therefore
  // gives one result per entry.
  enum State
  {
    Waiting,
    Running,
    Done,
    Taken,
  };
  std::string file;
  State state = Waiting;
  // The pid and the pipe's read end are meaningful only while the job is Running; the destructor
  // relies on that state to know what to kill, close and reap.
  pid_t pid = -1;
  int pipeIn = -1;
  std::string bytes;
  Clock::time_point deadline;
  double limitSeconds = 0;
  int waitStatus = 0;
  bool timedOut = false;
  Result result;
};

// hardware_concurrency() may return 0, hence the minimum of 1: without a slot no job would start
// and take() would loop forever. The pid is recorded before any fork so that a child can compare
// it with its getppid().
ModelLoader::ModelLoader(const std::vector<std::string>& files, ReadTimeLimit limit, int parallelism)
  : Limit(limit)
  , Parallelism(parallelism > 0 ? parallelism
                                : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
  , Parent(getpid())
{
  for (const std::string& file : files)
  {
    Job job;
    job.file = file;
    this->Jobs.push_back(std::move(job));
  }
  this->startWaitingJobs();
}

ModelLoader::~ModelLoader()
{
  for (Job& job : this->Jobs)
  {
    if (job.state == Job::Running)
    {
      // Killed before the wait, which would otherwise last until the child ended by itself.
      kill(job.pid, SIGKILL);
      close(job.pipeIn);
      waitpid(job.pid, nullptr, 0);
    }
  }
}

// Starts jobs in list order until Parallelism children run. A job that fails to start becomes Done
// with its reason and uses no slot, so the loop goes on to the next one.
void ModelLoader::startWaitingJobs()
{
  int running = static_cast<int>(std::count_if(this->Jobs.begin(), this->Jobs.end(),
    [](const Job& job) { return job.state == Job::Running; }));
  for (Job& job : this->Jobs)
  {
    if (running >= this->Parallelism)
    {
      return;
    }
    if (job.state != Job::Waiting)
    {
      continue;
    }

    // Directories, FIFOs and devices make the importer exit or block: they
    // are no model files, and no child is needed to say so.
    struct stat info;
    if (stat(job.file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
      // A path that stat() cannot reach gets no problem text, only a null geometry; a directory or
      // a device is named as such.
      const bool missing = stat(job.file.c_str(), &info) != 0;
      job.result.problem = missing ? std::string() : "it is not a regular file";
      job.state = Job::Done;
      continue;
    }
    // With the default limit a file of 5,000,000 bytes gets 10 + 2 * 5 = 20 s, counted from the
    // start of its child and not from when it was queued.
    job.limitSeconds =
      this->Limit.baseSeconds + this->Limit.secondsPerMegabyte * static_cast<double>(info.st_size) / 1e6;
    job.deadline = Clock::now() +
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(job.limitSeconds));

    int fds[2];
    if (pipe(fds) != 0)
    {
      job.result.problem = std::string("no pipe for the VRML reader: ") + std::strerror(errno);
      job.state = Job::Done;
      continue;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0)
    {
      close(fds[0]);
      readInChild(job.file, fds[1], this->Parent);
    }
    // The parent must drop its write end before the next fork: a copy left open here or in a later
    // child would keep read() from ever reporting the end of the stream.
    close(fds[1]);
    if (pid < 0)
    {
      close(fds[0]);
      job.result.problem = std::string("no process for the VRML reader: ") + std::strerror(errno);
      job.state = Job::Done;
      continue;
    }
    job.pid = pid;
    job.pipeIn = fds[0];
    job.state = Job::Running;
    ++running;
  }
}

// Reads what the running children have sent, for at most maxSeconds, and
// finishes those that are done or out of time.
void ModelLoader::pump(double maxSeconds)
{
  std::vector<pollfd> polled;
  std::vector<Job*> polledJobs;
  // The wait ends at maxSeconds or at the earliest deadline of a running child, whichever comes
  // first.
  Clock::time_point wakeUp = Clock::now() +
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
  for (Job& job : this->Jobs)
  {
    if (job.state == Job::Running)
    {
      polled.push_back({ job.pipeIn, POLLIN, 0 });
      polledJobs.push_back(&job);
      wakeUp = std::min(wakeUp, job.deadline);
    }
  }
  if (polled.empty())
  {
    return;
  }
  // Rounded up, since a wait cut to whole milliseconds would wake just before the deadline and
  // spin. A deadline already past is raised to 0, because poll() takes a negative timeout as no
  // limit.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - Clock::now());
  const int ready = poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(0, wait.count())));
  if (ready < 0 && errno != EINTR)
  {
    return;
  }

  // One read of at most 65536 bytes per child and round, so a large model does not hold up the
  // others.
  char buffer[1 << 16];
  for (size_t i = 0; i < polled.size(); ++i)
  {
    Job& job = *polledJobs[i];
    if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
    {
      const ssize_t got = read(job.pipeIn, buffer, sizeof buffer);
      if (got > 0)
      {
        job.bytes.append(buffer, static_cast<size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR)
      {
        continue;
      }
      // End of the stream: the child has exited or is about to.
      waitpid(job.pid, &job.waitStatus, 0);
      this->finish(job);
    }
    else if (Clock::now() >= job.deadline)
    {
      // The kill comes first so that waitpid() returns promptly; timedOut then tells finish() that
      // the signal was ours.
      kill(job.pid, SIGKILL);
      waitpid(job.pid, &job.waitStatus, 0);
      job.timedOut = true;
      this->finish(job);
    }
  }
}

void ModelLoader::finish(Job& job)
{
  close(job.pipeIn);
  job.pipeIn = -1;
  job.state = Job::Done;

  // Tested before the wait status, which after our SIGKILL would otherwise be described as a
  // crash.
  if (job.timedOut)
  {
    std::ostringstream text;
    text << "the VRML reader took longer than " << job.limitSeconds << " s and was stopped";
    job.result.problem = text.str();
  }
  else if (WIFEXITED(job.waitStatus) && WEXITSTATUS(job.waitStatus) == 0)
  {
    // A clean exit is not enough: the geometry is handed out only if geometryProblem() finds
    // nothing to report.
    vtkSmartPointer<vtkPolyData> geometry = parseGeometry(job.bytes);
    job.result.problem = geometryProblem(geometry);
    if (job.result.problem.empty())
    {
      job.result.geometry = geometry;
    }
  }
  else if (WIFEXITED(job.waitStatus) && WEXITSTATUS(job.waitStatus) == exitNoGeometry)
  {
    job.result.problem = "its last shape has no geometry";
  }
  else if (!(WIFEXITED(job.waitStatus) && WEXITSTATUS(job.waitStatus) == exitNoActor))
  {
    job.result.problem = describeWaitStatus(job.waitStatus);
  }
  // clear() alone may keep the capacity, and the job stays in the list as long as the loader
  // lives.
  job.bytes.clear();
  job.bytes.shrink_to_fit();
}

ModelLoader::Result ModelLoader::take(const std::string& file)
{
  auto found = std::find_if(this->Jobs.begin(), this->Jobs.end(),
    [&file](const Job& job) { return job.file == file && job.state != Job::Taken; });
  if (found == this->Jobs.end())
  {
    Job job;
    job.file = file;
    this->Jobs.push_back(std::move(job));
    found = this->Jobs.end() - 1;
  }
  // This reference stays valid through the loop because only take() adds to Jobs, and it has done
  // so by now.
  Job& job = *found;
  while (job.state != Job::Done)
  {
    this->startWaitingJobs();
    this->pump(1.0);
  }
  // Refills the slot this job may have freed, so another child works while the caller uses the
  // result.
  this->startWaitingJobs();
  job.state = Job::Taken;
  return std::move(job.result);
}
}
