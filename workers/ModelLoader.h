#ifndef PEXORA_MODEL_LOADER_H
#define PEXORA_MODEL_LOADER_H

#include "GeometryCache.h"
#include "LoadRecords.h"
#include "WorkerProcesses.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pexora
{
// Reads model files in worker processes, one per core. VTK's VRML importer
// crashes, exits or hangs on some files; in a worker that costs only the
// file, and a new worker takes over the rest. A worker imports its files one
// after another (one importer alive at a time) and hands back canonical
// geometry in shared memory, then a decimated copy for moving frames. The
// largest files are read first; results are handed out in whatever order the
// caller asks, and the workers go on while the caller waits for one of them.
class ModelLoader
{
public:
  // The geometry, or why there is none, and what was left out of it.
  using Result = LoadResult;

  // Starts reading at once. Parallelism 0 means one worker per core. Files
  // found in the geometry cache under `cacheFolder` need no worker; an empty
  // folder turns the cache off.
  explicit ModelLoader(const std::vector<std::string>& files, ReadTimeLimit limit = {},
    int parallelism = 0, std::string cacheFolder = GeometryCache::defaultFolder());
  // Ends and reaps every worker still running. A loader that was given files
  // to read then prunes the geometry cache in the background (the viewer's
  // loader ends once the decimated copies are taken, after the first frame),
  // to the limit in PEXORA_CACHE_LIMIT; a bad value there costs one line on
  // standard error.
  ~ModelLoader();
  ModelLoader(const ModelLoader&) = delete;
  ModelLoader& operator=(const ModelLoader&) = delete;

  // The result for the next not yet taken entry of this file name; waits for
  // it. A name the loader was not given is read on demand.
  Result take(const std::string& file);

  // The decimated copy of the geometry last taken for this file name; waits
  // for it. Null when there is none.
  vtkSmartPointer<vtkPolyData> takeCoarse(const std::string& file);
  // Holds the decimating back until a copy is first asked for (takeCoarse()
  // or coarseReady()): once every file is read, the workers would otherwise
  // decimate at once, on the cores the caller's first frame needs. Call it
  // right after construction.
  void decimateWhenAsked() { this->CoarseHeld = true; }

  // Whether takeCoarse() would return at once. Reads what the workers have
  // sent and gives them their next work, without waiting.
  bool coarseReady(const std::string& file);

  // While take() waits, `hook` is called at once whenever `wakeFd` becomes
  // readable, and at least every `interval`: a window whose display
  // connection is `wakeFd` answers its input while a file is read. The hook
  // must not call the loader. An empty function ends it.
  void whileWaiting(int wakeFd, std::function<void()> hook, std::chrono::milliseconds interval);

  // While take() waits, `report` is called at most every `interval`, and once
  // more when a wait ends with every file in; never while nothing is waited
  // for, so a load from the cache reports nothing. An empty function ends
  // the reports.
  using ProgressReport = std::function<void(const LoadProgress&)>;
  void reportProgress(ProgressReport report, std::chrono::milliseconds interval);
  LoadProgress progress() const;

private:
  using Clock = std::chrono::steady_clock;
  size_t addFile(const std::string& name, bool first);
  void assignWork();
  void pump(std::chrono::milliseconds longest, int wakeFd = -1);
  void waitFor(size_t index);
  void receive(size_t slot);
  void workerLost(size_t slot, bool timedOut);

  LoadRecords Records;
  WorkerProcesses Processes;
  ReadTimeLimit Limit;
  std::string CacheFolder;
  bool PrunesCache;
  ProgressReport Report;
  std::chrono::milliseconds ReportInterval{ 0 };
  Clock::time_point NextReport;
  int WakeFd = -1;
  bool CoarseHeld = false;
  std::function<void()> WaitHook;
  std::chrono::milliseconds WaitHookInterval{ 0 };
};
}

#endif
