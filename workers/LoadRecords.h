#ifndef PEXORA_LOAD_RECORDS_H
#define PEXORA_LOAD_RECORDS_H

#include "FileRecord.h"
#include "WorkerChannel.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pexora
{
// How far reading has come: files whose result is in (read, failed, missing
// or found in the geometry cache), and the bytes read: all of those files'
// and, of a large file still being read by the plain reader, as far as it
// has come. Neither ever goes back; both end at their totals.
struct LoadProgress
{
  size_t filesDone = 0;
  size_t filesTotal = 0;
  std::uintmax_t bytesDone = 0;
  std::uintmax_t bytesTotal = 0;
};

// The loader's records: each file given to it and where it stands, the files
// queued for a worker, and what each worker (by its slot) holds. Every step
// of a file's load is one call here, whatever process it came from; nothing
// here forks, waits or touches a file.
class LoadRecords
{
public:
  using State = FileRecord::State;

  // What a worker is to be sent next.
  struct Order
  {
    Request request;
    std::string name;
    double limitSeconds; // the file's time limit
  };

  explicit LoadRecords(size_t workers);

  // A file's record; one that waits for a worker is queued first or last.
  // Returns its index.
  size_t add(FileRecord file, bool first);
  void queueLargestFirst();

  bool anyQueued() const { return !this->Queue.empty(); }
  // The first queued file, to the idle worker in `slot`.
  Order readNext(size_t slot);
  // The first queued file cannot be read: no worker could be started.
  void noWorkerForNext(const std::string& why);
  // A file that this idle worker read and still holds, whose decimated copy
  // was not asked for yet: asked for now. None when it holds no such file.
  std::optional<Order> decimateNext(size_t slot);

  bool busy(size_t slot) const { return this->Jobs[slot].phase != Job::Idle; }
  std::vector<size_t> busyWorkers() const;
  // The time limit of the file the busy worker in `slot` holds.
  double limitSeconds(size_t slot) const;
  // The reader the worker in `slot` named for its file; empty for VRML's.
  std::string readerOf(size_t slot) const;

  // The busy worker in `slot` replied. True when it goes on with the same
  // file (a rewrite of it, or its reader named), its time limit starting again.
  bool replied(size_t slot, Reply reply, const std::string& text, const MeshFileContents& mesh);
  // The worker in `slot` is gone: it ended (`crash` says why) or ran out of
  // time, having read `bytesRead` of the file it held. A file that crashed
  // the plain read is queued first for a rewrite; the geometry it held for
  // decimating went with it.
  void workerLost(size_t slot, bool timedOut, const std::string& crash, std::uint64_t bytesRead);

  State state(size_t file) const { return this->Files[file].state; }
  const LoadResult& result(size_t file) const { return this->Files[file].result; }
  bool coarseDone(size_t file) const { return this->Files[file].coarseDone; }
  // The next not yet taken entry of this name, and the last taken one.
  std::optional<size_t> untaken(const std::string& name) const;
  std::optional<size_t> lastTaken(const std::string& name) const;
  // Marks the file taken and hands out its result, fit for the console.
  LoadResult take(size_t file);
  vtkSmartPointer<vtkPolyData> takeCoarse(size_t file) { return std::move(this->Files[file].coarse); }

  // With how many bytes each reading worker has read of its file.
  LoadProgress progress(const std::function<std::uint64_t(size_t slot)>& bytesRead) const;

private:
  struct Job
  {
    enum Phase
    {
      Idle,
      Reading,
      Decimating,
    };
    long file = -1;
    Phase phase = Idle;
  };
  std::vector<FileRecord> Files;
  std::deque<size_t> Queue; // files not yet given to a worker, next first
  std::vector<Job> Jobs;    // one per worker slot
};
}

#endif
