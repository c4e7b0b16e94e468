#include "FileRecord.h"

#include "GeometryCache.h"
#include "MeshFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <sys/stat.h>

namespace pexora
{
namespace
{
// A file this large counts its bytes as its worker reads them; a smaller one
// is read within a fraction of a second and counts whole once it is in, so
// that its bytes come with its file.
constexpr std::uintmax_t countedWhileRead = 24000000;
}

std::uintmax_t FileRecord::bytesCounted(std::uint64_t read) const
{
  return this->size < countedWhileRead ? 0 : std::min<std::uintmax_t>(this->size, read);
}

bool FileRecord::replied(Reply reply, const std::string& text, const MeshFileContents& mesh)
{
  switch (reply)
  {
    case Reply::Shape:
      this->result.geometry = mesh.geometry;
      this->result.warning = mesh.geometry ? text : std::string();
      this->result.problem =
        mesh.geometry ? std::string() : "its geometry arrived damaged (" + mesh.problem + ")";
      this->state = State::Done;
      this->coarseDone = !mesh.geometry;
      return false;
    case Reply::Coarse:
      this->coarse = mesh.geometry;
      this->coarseDone = true;
      return false;
    case Reply::NoCoarse:
      this->coarseDone = true;
      return false;
    case Reply::Rewriting:
      this->firstReason = text;
      return true;
    case Reply::Reading:
      this->reader = text;
      return true;
    case Reply::Failed:
    case Reply::NoRewrite:
    case Reply::Refused:
    default:
      // Why the rewrite cannot be made (a PROTO instance setting a field its
      // PROTO lacks) tells more than the crash or parse error before it.
      this->result.problem =
        reply != Reply::Refused && !this->firstReason.empty() ? this->firstReason : text;
      this->state = State::Done;
      this->coarseDone = true;
      return false;
  }
}

bool FileRecord::lost(bool reading, bool timedOut, const std::string& crash, std::uint64_t bytesRead)
{
  bool again = false;
  if (reading)
  {
    this->bytesReadBefore = std::max(this->bytesReadBefore, this->bytesCounted(bytesRead));
    std::ostringstream reason;
    if (timedOut)
    {
      reason << (this->reader.empty() ? "the VRML reader" : this->reader) << " took longer than " << this->limitSeconds << " s and was stopped";
    }
    else
    {
      reason << crash;
    }
    if (this->firstReason.empty())
    {
      this->firstReason = reason.str();
    }
    // The importer crashes on some legal forms: a new worker reads a rewrite
    // of the file before the next one. Other formats have no rewrite.
    again = !timedOut && this->request == Request::Read && this->reader.empty();
    if (again)
    {
      this->request = Request::ReadRewritten;
      this->state = State::Waiting;
    }
    else
    {
      this->result.problem = this->firstReason;
      this->state = State::Done;
    }
  }
  this->coarseDone = this->state == State::Done;
  return again;
}

FileRecord lookUpFile(const std::string& name, const std::string& cacheFolder, const ReadTimeLimit& limit)
{
  FileRecord file;
  file.name = name;
  struct stat info;
  if (stat(name.c_str(), &info) != 0)
  {
    file.state = FileRecord::State::Done;
    file.result.problem = errno == ENOENT ? "there is no such file"
                                          : std::string("it cannot be reached: ") + std::strerror(errno);
  }
  else if (!S_ISREG(info.st_mode))
  {
    // Directories and FIFOs make the importer exit or block: no model files.
    file.state = FileRecord::State::Done;
    file.result.problem = "it is not a regular file";
  }
  else
  {
    file.size = static_cast<std::uintmax_t>(info.st_size);
    file.limitSeconds =
      limit.baseSeconds + limit.secondsPerMegabyte * static_cast<double>(file.size) / 1e6;
    // Read before: no worker needed.
    const GeometryCache cache(cacheFolder);
    const GeometryCache::Key key = cache.keyOf(name);
    MeshFileContents cached = cache.find(key, GeometryCache::Full);
    // A copy that is there but unfit (damaged, or left by another start that
    // read another state of the file) is written anew with the model; no
    // copy at all means the model has none.
    MeshFileContents coarse =
      cached.geometry ? cache.find(key, GeometryCache::Coarse) : MeshFileContents{};
    if (cached.geometry && (coarse.geometry || coarse.problem.empty()))
    {
      file.state = FileRecord::State::Done;
      file.result.geometry = cached.geometry;
      file.result.warning = cached.note;
      file.coarse = coarse.geometry;
    }
  }
  file.coarseDone = file.state == FileRecord::State::Done;
  return file;
}
}
