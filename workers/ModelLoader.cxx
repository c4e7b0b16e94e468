// The loader's policy: which file goes to which worker and when, when the
// decimating starts, and how long take() waits and what it does meanwhile.
// The records of the files live in LoadRecords, the processes in
// WorkerProcesses.
#include "ModelLoader.h"

#include "CachePruning.h"
#include "ImportFailure.h"
#include "MeshFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace pexora
{
namespace
{
size_t workerCount(int parallelism)
{
  return parallelism > 0 ? static_cast<size_t>(parallelism)
                         : static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency()));
}
}

ModelLoader::ModelLoader(
  const std::vector<std::string>& files, ReadTimeLimit limit, int parallelism, std::string cacheFolder)
  : Records(workerCount(parallelism))
  , Processes(workerCount(parallelism), cacheFolder)
  , Limit(limit)
  , CacheFolder(std::move(cacheFolder))
  , PrunesCache(!files.empty() && !this->CacheFolder.empty())
{
  for (const std::string& file : files)
  {
    this->addFile(file, false);
  }
  // The largest files take longest: started first, they do not end up alone
  // on one core at the end.
  this->Records.queueLargestFirst();
  this->assignWork();
}

ModelLoader::~ModelLoader()
{
  this->Processes.endAll();
  // By now the entries this start wrote are whole (the viewer's loader ends
  // once every decimated copy is taken, after the first frame) and those it
  // took are marked used: pruning takes older ones before them.
  if (this->PrunesCache && getpid() == this->Processes.parent())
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

size_t ModelLoader::addFile(const std::string& name, bool first)
{
  return this->Records.add(lookUpFile(name, this->CacheFolder, this->Limit), first);
}

void ModelLoader::assignWork()
{
  for (size_t slot = 0; slot < this->Processes.slots(); ++slot)
  {
    if (this->Records.busy(slot))
    {
      continue;
    }
    if (!this->Records.anyQueued())
    {
      if (this->CoarseHeld)
      {
        // The worker keeps what it read for the copies asked for later.
        continue;
      }
      // Every file is read: decimating delays none of them now.
      if (const auto order = this->Records.decimateNext(slot))
      {
        if (!this->Processes.send(slot, order->request, order->name, order->limitSeconds))
        {
          this->workerLost(slot, false);
        }
      }
      else if (this->Processes.running(slot))
      {
        this->Processes.stop(slot);
      }
      continue;
    }
    if (!this->Processes.running(slot) && !this->Processes.start(slot))
    {
      this->Records.noWorkerForNext(std::strerror(errno));
      continue;
    }
    const LoadRecords::Order order = this->Records.readNext(slot);
    this->Processes.resetBytesRead(slot);
    if (!this->Processes.send(slot, order.request, order.name, order.limitSeconds))
    {
      this->workerLost(slot, false);
    }
  }
}

// Waits up to `longest` for any worker to send, to end or to run out of time,
// or for `wakeFd` to become readable.
void ModelLoader::pump(std::chrono::milliseconds longest, int wakeFd)
{
  this->Processes.wait(this->Records.busyWorkers(), longest, wakeFd,
    [this](size_t slot) { this->receive(slot); },
    [this](size_t slot) { this->workerLost(slot, true); });
}

void ModelLoader::receive(size_t slot)
{
  Reply reply;
  std::string text;
  MeshFileContents mesh;
  if (!this->Processes.receive(slot, reply, text, mesh))
  {
    this->workerLost(slot, false);
  }
  else if (this->Records.replied(slot, reply, text, mesh))
  {
    this->Processes.restartClock(slot, this->Records.limitSeconds(slot));
  }
}

void ModelLoader::workerLost(size_t slot, bool timedOut)
{
  const WorkerProcesses::Lost lost = this->Processes.lose(slot);
  this->Records.workerLost(slot, timedOut, crashReason(lost.status, lost.printed, this->Records.readerOf(slot)), lost.bytesRead);
}

void ModelLoader::waitFor(size_t index)
{
  bool waited = false;
  while (this->Records.state(index) != LoadRecords::State::Done)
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
    if (Clock::now() >= this->NextReport && this->Records.state(index) != LoadRecords::State::Done)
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
  return this->Records.progress([this](size_t slot) { return this->Processes.bytesRead(slot); });
}

ModelLoader::Result ModelLoader::take(const std::string& name)
{
  const std::optional<size_t> found = this->Records.untaken(name);
  const size_t index = found ? *found : this->addFile(name, true);
  this->waitFor(index);
  this->assignWork();
  return this->Records.take(index);
}

vtkSmartPointer<vtkPolyData> ModelLoader::takeCoarse(const std::string& name)
{
  this->CoarseHeld = false;
  const std::optional<size_t> found = this->Records.lastTaken(name);
  if (!found)
  {
    return nullptr;
  }
  while (!this->Records.coarseDone(*found))
  {
    this->assignWork();
    this->pump(std::chrono::seconds(1));
  }
  this->assignWork();
  return this->Records.takeCoarse(*found);
}

bool ModelLoader::coarseReady(const std::string& name)
{
  this->CoarseHeld = false;
  this->assignWork();
  this->pump(std::chrono::milliseconds(0));
  this->assignWork();
  const std::optional<size_t> found = this->Records.lastTaken(name);
  return !found || this->Records.coarseDone(*found);
}
}
