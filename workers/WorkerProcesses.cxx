/*
 * Forks workers into slots, talks to them over their channels and kills those that overrun their
 * deadline. A slot is filled by start, serves rounds of send, wait and receive, and is emptied
 * again by stop or lose, which also reap the process. The parent's descriptors are kept in one set
 * for the whole process, because a fork copies those of every instance into the new child.
 */
#include "WorkerProcesses.h"

#include "CachePruning.h"
#include "MeshFile.h"
#include "Worker.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <set>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// The parent's ends of every worker's channel and output, of every loader in
// the process: a window of several datasets has a loader for each.
std::set<int>& parentEnds()
{
  static std::set<int> ends;
  return ends;
}

// The number must leave the set too, since the kernel reuses it: a stale 7 would make a later
// child close whatever 7 has become.
void closeParentEnd(int fd)
{
  parentEnds().erase(fd);
  close(fd);
}
}

WorkerProcesses::WorkerProcesses(size_t slots, std::string cacheFolder)
  : Workers(slots)
  , CacheFolder(std::move(cacheFolder))
  , Parent(getpid())
{
}

WorkerProcesses::~WorkerProcesses()
{
  this->endAll();
}

bool WorkerProcesses::running(size_t slot) const
{
  return this->Workers[slot].pid > 0;
}

bool WorkerProcesses::start(size_t slot)
{
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
  {
    return false;
  }
  // A file in memory, unlike a pipe, does not block a worker that prints much, and can still be
  // read after its death.
  const int capture = memfd_create("pexora-worker-output", MFD_CLOEXEC);
  if (capture < 0)
  {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  SharedCounter bytesRead = SharedCounter::make();
  // fork copies only the calling thread, so a lock held by a pruning thread at that moment would
  // stay locked in the child.
  waitForBackgroundPruning();
  const pid_t pid = fork();
  if (pid == 0)
  {
    // Only its own channel: a worker holding another's, this loader's or
    // another loader's, would keep that one from ever seeing the end of its
    // work.
    for (const int other : parentEnds())
    {
      close(other);
    }
    // With its own copy of the viewer's end open, the worker would never see the channel close.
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
  Worker& worker = this->Workers[slot];
  worker.pid = pid;
  worker.channel = ends[0];
  worker.capture = capture;
  // Entered after the fork, so that the child's loop above does not close the capture it is about
  // to print into.
  parentEnds().insert(ends[0]);
  parentEnds().insert(capture);
  worker.bytesRead = std::move(bytesRead);
  return true;
}

void WorkerProcesses::stop(size_t slot)
{
  Worker& worker = this->Workers[slot];
  // Closing the channel is the worker's signal to end.
  closeParentEnd(worker.channel);
  closeParentEnd(worker.capture);
  // Blocks until the worker has ended. The slot must be running: with a pid of -1 this would reap
  // any child.
  waitpid(worker.pid, nullptr, 0);
  worker = Worker();
}

void WorkerProcesses::endAll()
{
  for (size_t slot = 0; slot < this->Workers.size(); ++slot)
  {
    if (this->running(slot))
    {
      // Killed first, so that stop does not wait for a long read to finish.
      kill(this->Workers[slot].pid, SIGKILL);
      this->stop(slot);
    }
  }
}

WorkerProcesses::Lost WorkerProcesses::lose(size_t slot)
{
  Worker& worker = this->Workers[slot];
  closeParentEnd(worker.channel);
  Lost lost;
  // Reaped before the capture is read, so that the output is complete. The counter too is read
  // before the slot is cleared.
  waitpid(worker.pid, &lost.status, 0);
  lost.printed = capturedOutput(worker.capture);
  closeParentEnd(worker.capture);
  lost.bytesRead = worker.bytesRead.value();
  worker = Worker();
  return lost;
}

bool WorkerProcesses::send(size_t slot, Request request, const std::string& name, double limitSeconds)
{
  this->restartClock(slot, limitSeconds);
  return sendPacket(this->Workers[slot].channel, static_cast<std::uint32_t>(request), name);
}

void WorkerProcesses::restartClock(size_t slot, double limitSeconds)
{
  this->Workers[slot].deadline = Clock::now() +
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
}

void WorkerProcesses::resetBytesRead(size_t slot)
{
  this->Workers[slot].bytesRead.reset();
}

std::uint64_t WorkerProcesses::bytesRead(size_t slot) const
{
  return this->Workers[slot].bytesRead.value();
}

bool WorkerProcesses::receive(size_t slot, Reply& reply, std::string& text, MeshFileContents& mesh)
{
  Packet packet;
  if (!receivePacket(this->Workers[slot].channel, packet))
  {
    return false;
  }
  reply = static_cast<Reply>(packet.kind);
  text = std::move(packet.text);
  // Emptied even when no descriptor came, so that the caller's last mesh does not pass for this
  // reply's.
  mesh = MeshFileContents();
  if (packet.fd >= 0)
  {
    mesh = readMeshFile(packet.fd, MeshTag{});
    close(packet.fd);
  }
  return true;
}

void WorkerProcesses::wait(const std::vector<size_t>& busy, std::chrono::milliseconds longest,
  int wakeFd, const std::function<void(size_t slot)>& readable,
  const std::function<void(size_t slot)>& late)
{
  if (busy.empty())
  {
    return;
  }
  std::vector<pollfd> polled;
  Clock::time_point wakeUp = Clock::now() + longest;
  for (size_t slot : busy)
  {
    polled.push_back({ this->Workers[slot].channel, POLLIN, 0 });
    // The nearest limit wins: with `longest` at 200 ms and deadlines 50 and 900 ms away, the poll
    // lasts 50 ms.
    wakeUp = std::min(wakeUp, this->Workers[slot].deadline);
  }
  if (wakeFd >= 0)
  {
    // Last, so that the workers' entries keep their indices.
    polled.push_back({ wakeFd, POLLIN, 0 });
  }
  // Rounded up, 12.3 ms to 13, so as not to wake just short of a deadline. A time already past
  // becomes 0, since poll takes a negative timeout as no limit.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - Clock::now());
  if (poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(0, wait.count()))) < 0 &&
    errno != EINTR)
  {
    return;
  }
  // After an interrupted poll the entries still hold their initial zero revents, so only the
  // deadlines count. A worker that has sent something is heard even if its time is up.
  for (size_t i = 0; i < busy.size(); ++i)
  {
    const size_t slot = busy[i];
    if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
    {
      readable(slot);
    }
    else if (Clock::now() >= this->Workers[slot].deadline)
    {
      // The kill leaves the slot filled; reaping it is left to the caller.
      kill(this->Workers[slot].pid, SIGKILL);
      late(slot);
    }
  }
}
}
