/*
 * Keeps the order in which files are read and which worker slot holds which file; it talks to no
 * process itself. Queue holds indexes into Files, which stay good because records are added at the
 * end and none is removed. readNext or decimateNext ties a file to a slot and returns the order
 * for its worker; replied or workerLost then moves the file on and frees the slot. Results leave
 * through take, while the record stays behind for lookups and progress.
 */
#include "LoadRecords.h"

#include "ConsoleText.h"

#include <algorithm>

namespace pexora
{
LoadRecords::LoadRecords(size_t workers)
  : Jobs(workers)
{
}

// A file that is done already, such as one found in the cache, gets its index but is not queued.
size_t LoadRecords::add(FileRecord file, bool first)
{
  const bool waits = file.state == State::Waiting;
  this->Files.push_back(std::move(file));
  const size_t index = this->Files.size() - 1;
  if (waits && first)
  {
    this->Queue.push_front(index);
  }
  else if (waits)
  {
    this->Queue.push_back(index);
  }
  return index;
}

void LoadRecords::queueLargestFirst()
{
  // Stable, so files of equal size keep their order in the queue.
  std::stable_sort(this->Queue.begin(), this->Queue.end(),
    [this](size_t a, size_t b) { return this->Files[a].size > this->Files[b].size; });
}

LoadRecords::Order LoadRecords::readNext(size_t slot)
{
  // The queue must not be empty here, nor in noWorkerForNext.
  const size_t index = this->Queue.front();
  this->Queue.pop_front();
  FileRecord& file = this->Files[index];
  file.state = State::Reading;
  this->Jobs[slot].file = static_cast<long>(index);
  this->Jobs[slot].phase = Job::Reading;
  // The request comes from the record, so a file queued again after a crash goes out as a rewrite.
  return Order{ file.request, file.name, file.limitSeconds };
}

void LoadRecords::noWorkerForNext(const std::string& why)
{
  FileRecord& file = this->Files[this->Queue.front()];
  this->Queue.pop_front();
  file.state = State::Done;
  file.coarseDone = true;
  file.result.problem = "no process to read it: " + why;
}

std::optional<LoadRecords::Order> LoadRecords::decimateNext(size_t slot)
{
  const long worker = static_cast<long>(slot);
  // Only the worker that delivered a file's shape can be asked for its coarse copy, hence the
  // search by readBy.
  auto coarse = std::find_if(this->Files.begin(), this->Files.end(),
    [worker](const FileRecord& file) { return file.readBy == worker && !file.coarseAsked; });
  if (coarse == this->Files.end())
  {
    return std::nullopt;
  }
  // Set when asking, not on the reply, so a file is asked for once whatever comes of it.
  coarse->coarseAsked = true;
  this->Jobs[slot].file = static_cast<long>(coarse - this->Files.begin());
  this->Jobs[slot].phase = Job::Decimating;
  return Order{ Request::Coarse, coarse->name, coarse->limitSeconds };
}

std::vector<size_t> LoadRecords::busyWorkers() const
{
  std::vector<size_t> busy;
  for (size_t slot = 0; slot < this->Jobs.size(); ++slot)
  {
    if (this->busy(slot))
    {
      busy.push_back(slot);
    }
  }
  return busy;
}

double LoadRecords::limitSeconds(size_t slot) const
{
  // The slot must hold a file.
  return this->Files[this->Jobs[slot].file].limitSeconds;
}

std::string LoadRecords::readerOf(size_t slot) const
{
  const long file = this->Jobs[slot].file;
  return file >= 0 ? this->Files[file].reader : std::string();
}

bool LoadRecords::replied(
  size_t slot, Reply reply, const std::string& text, const MeshFileContents& mesh)
{
  Job& job = this->Jobs[slot];
  FileRecord& file = this->Files[job.file];
  // The worker goes on with the same file, so its job stays.
  if (file.replied(reply, text, mesh))
  {
    return true;
  }
  if (reply == Reply::Shape)
  {
    file.readBy = static_cast<long>(slot);
  }
  job = Job();
  return false;
}

void LoadRecords::workerLost(
  size_t slot, bool timedOut, const std::string& crash, std::uint64_t bytesRead)
{
  Job& job = this->Jobs[slot];
  if (job.file >= 0 &&
    this->Files[job.file].lost(job.phase == Job::Reading, timedOut, crash, bytesRead))
  {
    // Goes to the front so that the rewrite is read next. The index comes from the job, which is
    // therefore reset last.
    this->Queue.push_front(static_cast<size_t>(job.file));
  }
  // Its geometry went with it: those files get no coarse copies, and the
  // next worker in its slot holds none of them.
  for (FileRecord& file : this->Files)
  {
    if (file.readBy == static_cast<long>(slot))
    {
      file.coarseDone = true;
      file.readBy = -1;
    }
  }
  job = Job();
}

std::optional<size_t> LoadRecords::untaken(const std::string& name) const
{
  // When a name was added more than once, the earliest load not yet taken is found first.
  auto found = std::find_if(this->Files.begin(), this->Files.end(),
    [&name](const FileRecord& file) { return file.name == name && file.state != State::Taken; });
  if (found == this->Files.end())
  {
    return std::nullopt;
  }
  return static_cast<size_t>(found - this->Files.begin());
}

std::optional<size_t> LoadRecords::lastTaken(const std::string& name) const
{
  auto found = std::find_if(this->Files.rbegin(), this->Files.rend(),
    [&name](const FileRecord& file) { return file.name == name && file.state == State::Taken; });
  if (found == this->Files.rend())
  {
    return std::nullopt;
  }
  // Turns the reverse position into an index: with five files and a match at index 3, rend is 4
  // steps away, and 4 - 1 = 3.
  return static_cast<size_t>(this->Files.rend() - found) - 1;
}

LoadResult LoadRecords::take(size_t index)
{
  FileRecord& file = this->Files[index];
  file.state = State::Taken;
  // Whatever a reason quotes of the file reaches the console as plain text.
  file.result.problem = consoleLine(file.result.problem);
  file.result.warning = consoleLine(file.result.warning);
  // Moves the result out, so an index is good for one take; the coarse copy stays in the record.
  return std::move(file.result);
}

LoadProgress LoadRecords::progress(const std::function<std::uint64_t(size_t slot)>& bytesRead) const
{
  LoadProgress progress;
  for (const FileRecord& file : this->Files)
  {
    const bool done = file.done();
    progress.filesTotal += 1;
    progress.bytesTotal += file.size;
    progress.filesDone += done ? 1 : 0;
    // A failed file counts with its whole size too, so the total is still reached.
    progress.bytesDone += done ? file.size : file.bytesReadBefore;
  }
  // A file read again after its worker was lost counts only what the new
  // worker has read beyond the lost one.
  for (size_t slot = 0; slot < this->Jobs.size(); ++slot)
  {
    if (this->Jobs[slot].phase == Job::Reading)
    {
      const FileRecord& file = this->Files[this->Jobs[slot].file];
      const std::uintmax_t read = file.bytesCounted(bytesRead(slot));
      // If a worker was lost at 30 MB of a 100 MB file, the new one adds nothing at 20 MB and 15
      // MB at 45 MB, so the count does not run back.
      progress.bytesDone += read > file.bytesReadBefore ? read - file.bytesReadBefore : 0;
    }
  }
  return progress;
}
}
