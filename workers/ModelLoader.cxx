// The loader's bookkeeping: every step below reads and changes the same
// records of files and workers, private to this file, which is why it holds
// about 590 lines.
#include "ModelLoader.h"

#include "CachePruning.h"
#include "ConsoleText.h"
#include "ImportFailure.h"
#include "MeshFile.h"
#include "SharedCounter.h"
#include "Worker.h"
#include "WorkerChannel.h"

#include <vtkPolyData.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pexora
{
namespace
{
// A file this large counts its bytes as its worker reads them; a smaller one
// is read within a fraction of a second and counts whole once it is in, so
// that its bytes come with its file.
constexpr std::uintmax_t countedWhileRead = 24000000;

std::uintmax_t bytesSoFar(std::uintmax_t size, std::uint64_t read)
{
  return size < countedWhileRead ? 0 : std::min<std::uintmax_t>(size, read);
}
}

struct ModelLoader::File
{
  enum State
  {
    Waiting,
    Reading,
    Done,
    Taken,
  };
  std::string name;
  State state = Waiting;
  Request request = Request::Read;
  std::uintmax_t size = 0;
  double limitSeconds = 0;
  Result result;
  std::string firstReason; // why the first reading failed, kept over a rewrite
  pid_t readBy = -1;       // the worker that holds the geometry for decimating
  std::uintmax_t bytesReadBefore = 0; // as far as a worker lost while reading it had come
  bool coarseAsked = false;
  bool coarseDone = false;
  vtkSmartPointer<vtkPolyData> coarse;
};

struct ModelLoader::Worker
{
  enum Phase
  {
    Idle,
    Reading,
    Decimating,
  };
  pid_t pid = -1;
  int channel = -1; // the viewer's end of a socket pair
  int capture = -1; // the worker's standard output and error
  long file = -1;
  Phase phase = Idle;
  Clock::time_point deadline;
  SharedCounter bytesRead; // how far it has come in the file it reads
};

ModelLoader::ModelLoader(
  const std::vector<std::string>& files, ReadTimeLimit limit, int parallelism, std::string cacheFolder)
  : Workers(parallelism > 0 ? parallelism
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
  , Limit(limit)
  , CacheFolder(std::move(cacheFolder))
  , PrunesCache(!files.empty() && !this->CacheFolder.empty())
  , Parent(getpid())
{
  for (const std::string& file : files)
  {
    this->addFile(file, false);
  }
  // The largest files take longest: started first, they do not end up alone
  // on one core at the end.
  std::stable_sort(this->Queue.begin(), this->Queue.end(),
    [this](size_t a, size_t b) { return this->Files[a].size > this->Files[b].size; });
  this->assignWork();
}

ModelLoader::~ModelLoader()
{
  for (Worker& worker : this->Workers)
  {
    if (worker.pid > 0)
    {
      kill(worker.pid, SIGKILL);
      this->stopWorker(worker);
    }
  }
  // By now the entries this start wrote are whole (the viewer's loader ends
  // once every decimated copy is taken, after the first frame) and those it
  // took are marked used: pruning takes older ones before them.
  if (this->PrunesCache && getpid() == this->Parent)
  {
    const CacheLimitSetting setting = cacheLimitFromEnvironment();
    if (!setting.problem.empty())
    {
      std::cerr << setting.problem << std::endl;
    }
    CacheLimits limits;
    limits.bytes = setting.bytes;
    pruneCacheInBackground(this->CacheFolder, limits);
  }
}

void ModelLoader::addFile(const std::string& name, bool first)
{
  File file;
  file.name = name;
  struct stat info;
  if (stat(name.c_str(), &info) != 0)
  {
    file.state = File::Done;
    file.result.problem = errno == ENOENT ? "there is no such file"
                                          : std::string("it cannot be reached: ") + std::strerror(errno);
  }
  else if (!S_ISREG(info.st_mode))
  {
    // Directories and FIFOs make the importer exit or block: no model files.
    file.state = File::Done;
    file.result.problem = "it is not a regular file";
  }
  else
  {
    file.size = static_cast<std::uintmax_t>(info.st_size);
    file.limitSeconds = this->Limit.baseSeconds +
      this->Limit.secondsPerMegabyte * static_cast<double>(file.size) / 1e6;
    // Read before: no worker needed.
    const GeometryCache cache(this->CacheFolder);
    const GeometryCache::Key key = cache.keyOf(name);
    MeshFileContents cached = cache.find(key, GeometryCache::Full);
    // A copy that is there but unfit (damaged, or left by another start that
    // read another state of the file) is written anew with the model; no
    // copy at all means the model has none.
    MeshFileContents coarse =
      cached.geometry ? cache.find(key, GeometryCache::Coarse) : MeshFileContents{};
    if (cached.geometry && (coarse.geometry || coarse.problem.empty()))
    {
      file.state = File::Done;
      file.result.geometry = cached.geometry;
      file.result.warning = cached.note;
      file.coarse = coarse.geometry;
    }
  }
  if (file.state == File::Done)
  {
    file.coarseDone = true;
  }
  this->Files.push_back(std::move(file));
  if (this->Files.back().state == File::Waiting)
  {
    if (first)
    {
      this->Queue.push_front(this->Files.size() - 1);
    }
    else
    {
      this->Queue.push_back(this->Files.size() - 1);
    }
  }
}

bool ModelLoader::startWorker(Worker& worker)
{
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
  {
    return false;
  }
  const int capture = memfd_create("pexora-worker-output", MFD_CLOEXEC);
  if (capture < 0)
  {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  SharedCounter bytesRead = SharedCounter::make();
  waitForBackgroundPruning();
  const pid_t pid = fork();
  if (pid == 0)
  {
    // Only its own channel: a worker holding another's would keep that one
    // from ever seeing the end of its work.
    for (const Worker& other : this->Workers)
    {
      if (other.channel >= 0)
      {
        close(other.channel);
        close(other.capture);
      }
    }
    close(ends[0]);
    runWorker(ends[1], capture, this->Parent, this->CacheFolder, bytesRead.get());
  }
  close(ends[1]);
  if (pid < 0)
  {
    close(ends[0]);
    close(capture);
    return false;
  }
  worker.pid = pid;
  worker.channel = ends[0];
  worker.capture = capture;
  worker.file = -1;
  worker.phase = Worker::Idle;
  worker.bytesRead = std::move(bytesRead);
  return true;
}

void ModelLoader::stopWorker(Worker& worker)
{
  // Closing the channel is the worker's signal to end.
  close(worker.channel);
  close(worker.capture);
  waitpid(worker.pid, nullptr, 0);
  worker = Worker();
}

void ModelLoader::restartClock(Worker& worker)
{
  worker.deadline = Clock::now() +
    std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(this->Files[worker.file].limitSeconds));
}

void ModelLoader::assignWork()
{
  for (Worker& worker : this->Workers)
  {
    if (worker.phase != Worker::Idle)
    {
      continue;
    }
    if (this->Queue.empty())
    {
      if (this->CoarseHeld)
      {
        // The worker keeps what it read for the copies asked for later.
        continue;
      }
      // Every file is read: decimating delays none of them now.
      auto coarse = std::find_if(this->Files.begin(), this->Files.end(), [&worker](const File& file) {
        return file.readBy == worker.pid && worker.pid > 0 && !file.coarseAsked;
      });
      if (coarse != this->Files.end())
      {
        coarse->coarseAsked = true;
        worker.file = static_cast<long>(coarse - this->Files.begin());
        worker.phase = Worker::Decimating;
        this->restartClock(worker);
        if (!sendPacket(worker.channel, static_cast<std::uint32_t>(Request::Coarse), coarse->name))
        {
          this->workerLost(worker, false);
        }
      }
      else if (worker.pid > 0)
      {
        this->stopWorker(worker);
      }
      continue;
    }
    const size_t index = this->Queue.front();
    this->Queue.pop_front();
    File& file = this->Files[index];
    if (worker.pid < 0 && !this->startWorker(worker))
    {
      file.state = File::Done;
      file.coarseDone = true;
      file.result.problem = std::string("no process to read it: ") + std::strerror(errno);
      continue;
    }
    file.state = File::Reading;
    worker.file = static_cast<long>(index);
    worker.phase = Worker::Reading;
    worker.bytesRead.reset();
    this->restartClock(worker);
    if (!sendPacket(worker.channel, static_cast<std::uint32_t>(file.request), file.name))
    {
      this->workerLost(worker, false);
    }
  }
}

// Waits up to `longest` for any worker to send, to end or to run out of time,
// or for `wakeFd` to become readable.
void ModelLoader::pump(std::chrono::milliseconds longest, int wakeFd)
{
  std::vector<pollfd> polled;
  std::vector<Worker*> polledWorkers;
  Clock::time_point wakeUp = Clock::now() + longest;
  for (Worker& worker : this->Workers)
  {
    if (worker.phase != Worker::Idle)
    {
      polled.push_back({ worker.channel, POLLIN, 0 });
      polledWorkers.push_back(&worker);
      wakeUp = std::min(wakeUp, worker.deadline);
    }
  }
  if (polled.empty())
  {
    return;
  }
  if (wakeFd >= 0)
  {
    // Last, so that the workers' entries keep their indices.
    polled.push_back({ wakeFd, POLLIN, 0 });
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - Clock::now());
  if (poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(0, wait.count()))) < 0 &&
    errno != EINTR)
  {
    return;
  }
  for (size_t i = 0; i < polledWorkers.size(); ++i)
  {
    Worker& worker = *polledWorkers[i];
    if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
    {
      this->receive(worker);
    }
    else if (Clock::now() >= worker.deadline)
    {
      kill(worker.pid, SIGKILL);
      this->workerLost(worker, true);
    }
  }
}

void ModelLoader::receive(Worker& worker)
{
  Packet packet;
  if (!receivePacket(worker.channel, packet))
  {
    this->workerLost(worker, false);
    return;
  }
  File& file = this->Files[worker.file];
  const auto reply = static_cast<Reply>(packet.kind);
  MeshFileContents mesh;
  if (packet.fd >= 0)
  {
    mesh = readMeshFile(packet.fd, MeshTag{});
    close(packet.fd);
  }
  switch (reply)
  {
    case Reply::Shape:
      file.result.geometry = mesh.geometry;
      file.result.warning = mesh.geometry ? packet.text : std::string();
      file.result.problem = mesh.geometry ? std::string() : "its geometry arrived damaged (" + mesh.problem + ")";
      file.state = File::Done;
      file.readBy = worker.pid;
      file.coarseDone = !mesh.geometry;
      worker.phase = Worker::Idle;
      worker.file = -1;
      return;
    case Reply::Coarse:
      file.coarse = mesh.geometry;
      file.coarseDone = true;
      break;
    case Reply::NoCoarse:
      break;
    case Reply::Rewriting:
      file.firstReason = packet.text;
      this->restartClock(worker);
      return;
    case Reply::Failed:
    case Reply::NoRewrite:
    case Reply::Refused:
    default:
      // Why the rewrite cannot be made (a PROTO instance setting a field its
      // PROTO lacks) tells more than the crash or parse error before it.
      file.result.problem =
        reply != Reply::Refused && !file.firstReason.empty() ? file.firstReason : packet.text;
      file.state = File::Done;
      file.coarseDone = true;
      break;
  }
  if (reply == Reply::NoCoarse)
  {
    file.coarseDone = true;
  }
  worker.phase = Worker::Idle;
  worker.file = -1;
}

void ModelLoader::workerLost(Worker& worker, bool timedOut)
{
  close(worker.channel);
  int status = 0;
  waitpid(worker.pid, &status, 0);
  const std::string printed = capturedOutput(worker.capture);
  close(worker.capture);
  if (worker.file >= 0)
  {
    File& file = this->Files[worker.file];
    if (worker.phase == Worker::Reading)
    {
      file.bytesReadBefore =
        std::max(file.bytesReadBefore, bytesSoFar(file.size, worker.bytesRead.value()));
      std::ostringstream reason;
      if (timedOut)
      {
        reason << "the VRML reader took longer than " << file.limitSeconds << " s and was stopped";
      }
      else
      {
        reason << crashReason(status, printed);
      }
      if (file.firstReason.empty())
      {
        file.firstReason = reason.str();
      }
      if (!timedOut && file.request == Request::Read)
      {
        // The importer crashes on some legal forms: a new worker reads a
        // rewrite of the file before the next one.
        file.request = Request::ReadRewritten;
        file.state = File::Waiting;
        this->Queue.push_front(static_cast<size_t>(worker.file));
      }
      else
      {
        file.result.problem = file.firstReason;
        file.state = File::Done;
      }
    }
    file.coarseDone = file.state == File::Done;
  }
  // Its geometry went with it: those files get no coarse copies.
  for (File& file : this->Files)
  {
    if (file.readBy == worker.pid)
    {
      file.coarseDone = true;
    }
  }
  worker = Worker();
}

void ModelLoader::waitFor(size_t index)
{
  bool waited = false;
  while (this->Files[index].state != File::Done)
  {
    waited = true;
    this->assignWork();
    if (this->WaitHook)
    {
      this->WaitHook();
    }
    std::chrono::milliseconds longest = this->WaitHook ? this->WaitHookInterval : std::chrono::seconds(1);
    if (!this->Report)
    {
      this->pump(longest, this->WakeFd);
      continue;
    }
    // Short polls, so that reports keep their pace while a large file is read.
    const Clock::time_point now = Clock::now();
    longest = std::min(longest, std::chrono::ceil<std::chrono::milliseconds>(this->NextReport - now));
    this->pump(std::max(std::chrono::milliseconds(0), longest), this->WakeFd);
    if (Clock::now() >= this->NextReport && this->Files[index].state != File::Done)
    {
      this->Report(this->progress());
      // From the report's end: a slow report never brings the next one closer.
      this->NextReport = Clock::now() + this->ReportInterval;
    }
  }
  if (waited && this->Report)
  {
    const LoadProgress progress = this->progress();
    if (progress.filesDone == progress.filesTotal)
    {
      this->Report(progress);
    }
  }
}

void ModelLoader::whileWaiting(
  int wakeFd, std::function<void()> hook, std::chrono::milliseconds interval)
{
  this->WakeFd = hook ? wakeFd : -1;
  this->WaitHook = std::move(hook);
  this->WaitHookInterval = interval;
}

void ModelLoader::reportProgress(ProgressReport report, std::chrono::milliseconds interval)
{
  this->Report = std::move(report);
  this->ReportInterval = interval;
  this->NextReport = Clock::now() + interval;
}

LoadProgress ModelLoader::progress() const
{
  LoadProgress progress;
  for (const File& file : this->Files)
  {
    const bool done = file.state == File::Done || file.state == File::Taken;
    progress.filesTotal += 1;
    progress.bytesTotal += file.size;
    progress.filesDone += done ? 1 : 0;
    progress.bytesDone += done ? file.size : file.bytesReadBefore;
  }
  // A file read again after its worker was lost counts only what the new
  // worker has read beyond the lost one.
  for (const Worker& worker : this->Workers)
  {
    if (worker.phase == Worker::Reading)
    {
      const File& file = this->Files[worker.file];
      const std::uintmax_t read = bytesSoFar(file.size, worker.bytesRead.value());
      progress.bytesDone += read > file.bytesReadBefore ? read - file.bytesReadBefore : 0;
    }
  }
  return progress;
}

ModelLoader::Result ModelLoader::take(const std::string& name)
{
  auto found = std::find_if(this->Files.begin(), this->Files.end(),
    [&name](const File& file) { return file.name == name && file.state != File::Taken; });
  size_t index = static_cast<size_t>(found - this->Files.begin());
  if (found == this->Files.end())
  {
    this->addFile(name, true);
    index = this->Files.size() - 1;
  }
  this->waitFor(index);
  this->assignWork();
  File& file = this->Files[index];
  file.state = File::Taken;
  // Whatever a reason quotes of the file reaches the console as plain text.
  file.result.problem = consoleLine(file.result.problem);
  file.result.warning = consoleLine(file.result.warning);
  return std::move(file.result);
}

vtkSmartPointer<vtkPolyData> ModelLoader::takeCoarse(const std::string& name)
{
  this->CoarseHeld = false;
  auto found = std::find_if(this->Files.rbegin(), this->Files.rend(),
    [&name](const File& file) { return file.name == name && file.state == File::Taken; });
  if (found == this->Files.rend())
  {
    return nullptr;
  }
  while (!found->coarseDone)
  {
    this->assignWork();
    this->pump(std::chrono::seconds(1));
  }
  this->assignWork();
  return std::move(found->coarse);
}

bool ModelLoader::coarseReady(const std::string& name)
{
  this->CoarseHeld = false;
  this->assignWork();
  this->pump(std::chrono::milliseconds(0));
  this->assignWork();
  auto found = std::find_if(this->Files.rbegin(), this->Files.rend(),
    [&name](const File& file) { return file.name == name && file.state == File::Taken; });
  return found == this->Files.rend() || found->coarseDone;
}
}
