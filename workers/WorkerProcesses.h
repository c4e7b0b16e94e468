#ifndef PEXORA_WORKER_PROCESSES_H
#define PEXORA_WORKER_PROCESSES_H

#include "SharedCounter.h"
#include "WorkerChannel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pexora
{
struct MeshFileContents;

// The loader's worker processes, in slots: each forked on demand with its
// own channel, capture of what it prints and count of the bytes it has read,
// and each with a clock that runs while it works on a file. They know
// nothing of the files beyond the names they are sent.
class WorkerProcesses
{
public:
  using Clock = std::chrono::steady_clock;

  // Workers keep their geometry cache under `cacheFolder`.
  WorkerProcesses(size_t slots, std::string cacheFolder);
  // Ends and reaps every worker still running.
  ~WorkerProcesses();
  WorkerProcesses(const WorkerProcesses&) = delete;
  WorkerProcesses& operator=(const WorkerProcesses&) = delete;

  size_t slots() const { return this->Workers.size(); }
  bool running(size_t slot) const;
  // The process the workers were forked from.
  pid_t parent() const { return this->Parent; }

  // Forks a worker into the empty `slot`, once no pruning thread is left
  // running. False, with errno saying why, when none could be started.
  bool start(size_t slot);
  // Closes the worker's channel (its signal to end) and reaps it.
  void stop(size_t slot);
  // Kills and reaps every worker still running.
  void endAll();

  // What a worker left behind when it was lost.
  struct Lost
  {
    int status = 0;          // as waitpid gives it
    std::string printed;     // what it printed into its capture
    std::uint64_t bytesRead = 0; // as far as it had come in the file it read
  };
  // Reaps a worker that ended, or was killed, or whose channel broke.
  Lost lose(size_t slot);

  // Sends the worker its next piece of work; false when it is gone. Its
  // clock starts with `limitSeconds`.
  bool send(size_t slot, Request request, const std::string& name, double limitSeconds);
  void restartClock(size_t slot, double limitSeconds);
  void resetBytesRead(size_t slot);
  std::uint64_t bytesRead(size_t slot) const;

  // The worker's next reply, with the mesh whose descriptor came along (an
  // unfit one says why); false when the worker is gone.
  bool receive(size_t slot, Reply& reply, std::string& text, MeshFileContents& mesh);

  // Waits up to `longest` for any of the `busy` workers to send, to end or to
  // run out of time, or for `wakeFd` to become readable. Then, worker by
  // worker, calls `readable` for one that sent or ended, or kills one past
  // its time and calls `late`.
  void wait(const std::vector<size_t>& busy, std::chrono::milliseconds longest, int wakeFd,
    const std::function<void(size_t slot)>& readable, const std::function<void(size_t slot)>& late);

private:
  struct Worker
  {
    pid_t pid = -1;
    int channel = -1; // the viewer's end of a socket pair
    int capture = -1; // the worker's standard output and error
    Clock::time_point deadline;
    SharedCounter bytesRead; // how far it has come in the file it reads
  };
  std::vector<Worker> Workers;
  std::string CacheFolder;
  pid_t Parent;
};
}

#endif
