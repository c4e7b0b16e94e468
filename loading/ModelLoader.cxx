#include "ModelLoader.h"

#include "GeometryCheck.h"
#include "VrmlImport.h"

#include <vtkCellArray.h>
#include <vtkCharArray.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPolyDataReader.h>
#include <vtkPolyDataWriter.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <malloc.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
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

// What a worker sends back for each file: this header, then `size` bytes of
// VTK binary poly data when the outcome is a shape.
enum Outcome : std::uint32_t
{
  SentShape = 0,
  SentNoActor = 1,
  SentNoGeometry = 2,
};
struct MessageHeader
{
  std::uint32_t outcome;
  std::uint32_t unused;
  std::uint64_t size;
};
constexpr int exitLostParent = 72;

bool writeAll(int fd, const void* data, size_t size)
{
  const char* bytes = static_cast<const char*>(data);
  while (size > 0)
  {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR)
    {
      continue;
    }
    if (written <= 0)
    {
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool readAll(int fd, void* data, size_t size)
{
  char* bytes = static_cast<char*>(data);
  while (size > 0)
  {
    const ssize_t got = read(fd, bytes, size);
    if (got < 0 && errno == EINTR)
    {
      continue;
    }
    if (got <= 0)
    {
      return false;
    }
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// VTK's binary poly-data format costs little more than a copy of the arrays;
// 32-bit cell ids halve the largest of them.
std::string encodeGeometry(vtkPolyData* geometry)
{
  for (vtkCellArray* cells :
    { geometry->GetVerts(), geometry->GetLines(), geometry->GetPolys(), geometry->GetStrips() })
  {
    if (cells && cells->IsStorage64Bit() && cells->CanConvertTo32BitStorage())
    {
      cells->ConvertTo32BitStorage();
    }
  }
  vtkNew<vtkPolyDataWriter> writer;
  writer->SetInputData(geometry);
  writer->SetFileTypeToBinary();
  writer->WriteToOutputStringOn();
  writer->Write();
  return writer->GetOutputStdString();
}

vtkSmartPointer<vtkPolyData> decodeGeometry(std::string& bytes)
{
  // Read in place: a copy of a large message would cost fresh pages.
  vtkNew<vtkCharArray> message;
  message->SetArray(bytes.data(), static_cast<vtkIdType>(bytes.size()), 1);
  vtkNew<vtkPolyDataReader> reader;
  reader->ReadFromInputStringOn();
  reader->SetInputArray(message);
  reader->Update();
  return reader->GetOutput();
}

// A worker's life: read a file name, import it, send what it gave, and again,
// until the viewer closes its end.
[[noreturn]] void workerMain(int channel, pid_t parent)
{
#ifdef __linux__
  // Ends with the viewer, even when the viewer is killed while loading.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent)
  {
    _exit(exitLostParent);
  }
#else
  (void)parent;
#endif
#ifdef M_MMAP_THRESHOLD
  // Large blocks from the heap rather than fresh mappings: freed memory is
  // reused for the next file instead of faulting in new pages (about a tenth
  // off the loading time here).
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  std::uint64_t nameSize = 0;
  while (readAll(channel, &nameSize, sizeof nameSize))
  {
    std::string fileName(nameSize, '\0');
    if (!readAll(channel, fileName.data(), fileName.size()))
    {
      break;
    }
    const ImportedShape shape = importLastShape(fileName);
    std::string bytes;
    MessageHeader header{ SentNoActor, 0, 0 };
    if (shape.outcome == ImportedShape::Shape)
    {
      bytes = encodeGeometry(shape.geometry);
      header.outcome = bytes.empty() ? SentNoGeometry : SentShape;
    }
    else if (shape.outcome == ImportedShape::NoGeometry)
    {
      header.outcome = SentNoGeometry;
    }
    header.size = bytes.size();
    if (!writeAll(channel, &header, sizeof header) || !writeAll(channel, bytes.data(), bytes.size()))
    {
      _exit(exitLostParent);
    }
  }
  // _exit: the viewer's buffers, atexit handlers and X connection are not ours.
  _exit(0);
}

std::string describeEnd(int status)
{
  std::ostringstream text;
  if (WIFSIGNALED(status))
  {
    text << "the VRML reader crashed (signal " << WTERMSIG(status) << ", "
         << strsignal(WTERMSIG(status)) << ")";
  }
  else
  {
    text << "the VRML reader gave up (exit status " << WEXITSTATUS(status) << ")";
  }
  return text.str();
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
  std::uintmax_t size = 0;
  double limitSeconds = 0;
  Result result;
};

struct ModelLoader::Worker
{
  pid_t pid = -1;
  int channel = -1; // the viewer's end of a two-way pipe (a socket pair)
  std::string inbox;
  long file = -1; // the file being read, -1 when idle
  Clock::time_point deadline;
};

ModelLoader::ModelLoader(const std::vector<std::string>& files, ReadTimeLimit limit, int parallelism)
  : Workers(parallelism > 0 ? parallelism
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
  , Limit(limit)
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
}

void ModelLoader::addFile(const std::string& name, bool first)
{
  File file;
  file.name = name;
  struct stat info;
  if (stat(name.c_str(), &info) != 0)
  {
    file.state = File::Done;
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
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
  {
    return false;
  }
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
      }
    }
    close(ends[0]);
    workerMain(ends[1], this->Parent);
  }
  close(ends[1]);
  if (pid < 0)
  {
    close(ends[0]);
    return false;
  }
  worker.pid = pid;
  worker.channel = ends[0];
  worker.inbox.clear();
  worker.file = -1;
  return true;
}

void ModelLoader::stopWorker(Worker& worker)
{
  // Closing the channel is the worker's signal to end.
  close(worker.channel);
  waitpid(worker.pid, nullptr, 0);
  worker = Worker();
}

void ModelLoader::assignWork()
{
  for (Worker& worker : this->Workers)
  {
    if (worker.file >= 0)
    {
      continue;
    }
    if (this->Queue.empty())
    {
      if (worker.pid > 0)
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
      file.result.problem = std::string("no process to read it: ") + std::strerror(errno);
      continue;
    }
    const std::uint64_t nameSize = file.name.size();
    std::string command(reinterpret_cast<const char*>(&nameSize), sizeof nameSize);
    command += file.name;
    // MSG_NOSIGNAL: a worker that died must not take the viewer with it.
    if (send(worker.channel, command.data(), command.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(command.size()))
    {
      worker.file = static_cast<long>(index);
      this->workerLost(worker, false);
      continue;
    }
    file.state = File::Reading;
    worker.file = static_cast<long>(index);
    worker.deadline = Clock::now() +
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(file.limitSeconds));
  }
}

// Waits up to a second for any worker to send, to end or to run out of time.
void ModelLoader::pump()
{
  std::vector<pollfd> polled;
  std::vector<Worker*> polledWorkers;
  Clock::time_point wakeUp = Clock::now() + std::chrono::seconds(1);
  for (Worker& worker : this->Workers)
  {
    if (worker.file >= 0)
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
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - Clock::now());
  if (poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(0, wait.count()))) < 0 &&
    errno != EINTR)
  {
    return;
  }

  for (size_t i = 0; i < polled.size(); ++i)
  {
    Worker& worker = *polledWorkers[i];
    if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
    {
      const ssize_t got = read(worker.channel, this->ReadBuffer.data(), this->ReadBuffer.size());
      if (got > 0)
      {
        worker.inbox.append(this->ReadBuffer.data(), static_cast<size_t>(got));
        this->receive(worker);
      }
      else if (got == 0 || errno != EINTR)
      {
        this->workerLost(worker, false);
      }
    }
    else if (Clock::now() >= worker.deadline)
    {
      kill(worker.pid, SIGKILL);
      this->workerLost(worker, true);
    }
  }
}

// Finishes the worker's file once its whole message is in.
void ModelLoader::receive(Worker& worker)
{
  if (worker.inbox.size() < sizeof(MessageHeader))
  {
    return;
  }
  MessageHeader header;
  std::memcpy(&header, worker.inbox.data(), sizeof header);
  const size_t total = sizeof header + header.size;
  if (worker.inbox.size() < total)
  {
    worker.inbox.reserve(total);
    return;
  }

  File& file = this->Files[worker.file];
  if (header.outcome == SentShape)
  {
    // In place: a copy of the whole message would cost fresh pages.
    std::string payload = std::move(worker.inbox);
    payload.erase(0, sizeof header);
    payload.resize(header.size);
    vtkSmartPointer<vtkPolyData> geometry = decodeGeometry(payload);
    file.result.problem = geometryProblem(geometry);
    if (file.result.problem.empty())
    {
      file.result.geometry = geometry;
    }
  }
  else if (header.outcome == SentNoGeometry)
  {
    file.result.problem = "its last shape has no geometry";
  }
  file.state = File::Done;
  worker.file = -1;
  worker.inbox = std::string();
}

void ModelLoader::workerLost(Worker& worker, bool timedOut)
{
  close(worker.channel);
  int status = 0;
  waitpid(worker.pid, &status, 0);
  if (worker.file >= 0)
  {
    File& file = this->Files[worker.file];
    file.state = File::Done;
    std::ostringstream text;
    if (timedOut)
    {
      text << "the VRML reader took longer than " << file.limitSeconds << " s and was stopped";
    }
    else
    {
      text << describeEnd(status);
    }
    file.result.problem = text.str();
  }
  worker = Worker();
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
  while (this->Files[index].state != File::Done)
  {
    this->assignWork();
    this->pump();
  }
  this->assignWork();
  this->Files[index].state = File::Taken;
  return std::move(this->Files[index].result);
}
}
