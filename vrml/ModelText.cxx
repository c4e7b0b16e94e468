/*
 * Turns a model file into a decision: import it from its own path, import prepared bytes, or
 * refuse it with a reason. prepareModelText opens the file, reads its head, and reads on only for
 * gzip or a byte-order mark; prepareModelBytes then inflates, drops the mark and asks FileKind
 * what the text is. For a plain file that decision rests on the head alone and carries no bytes,
 * so readModelText opens the path again when the whole text is wanted.
 */
#include "ModelText.h"

#include "FileKind.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// Enough to recognise every kind of file named in FileKind.
constexpr size_t headSize = 4096;
const std::string_view gzipMagic = "\x1f\x8b";
const std::string_view utf8Mark = "\xef\xbb\xbf";

// substr stops at the end of the text, so a text shorter than `start` simply compares unequal.
bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

ModelText unreadable(std::string problem)
{
  ModelText text;
  text.source = ModelText::Unreadable;
  text.problem = std::move(problem);
  return text;
}

// Owns one descriptor and closes it on every way out of the scope; a negative one, from a failed
// open, is left alone.
class FileDescriptor
{
public:
  explicit FileDescriptor(int fd)
    : Fd(fd)
  {
  }
  ~FileDescriptor()
  {
    if (this->Fd >= 0)
    {
      close(this->Fd);
    }
  }
  // A copy would close the same number twice, and by then it could belong to another open file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return this->Fd; }

private:
  int Fd;
};

// Appends up to `limit` bytes (all when 0); false with errno on failure.
// The string is sized for the whole file at once: growing a 16 MB string
// step by step costs more than reading it.
bool readUpTo(int fd, size_t limit, std::string& out)
{
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_size > 0)
  {
    const size_t fileSize = static_cast<size_t>(status.st_size);
    out.reserve(limit == 0 ? fileSize : std::min(fileSize, limit));
  }
  char buffer[1 << 16];
  // The limit is held against the whole string, including what it held before the call.
  while (limit == 0 || out.size() < limit)
  {
    const size_t want = limit == 0 ? sizeof buffer : std::min(sizeof buffer, limit - out.size());
    const ssize_t got = read(fd, buffer, want);
    // A signal interrupted the read before any byte came: try again.
    if (got < 0 && errno == EINTR)
    {
      continue;
    }
    if (got <= 0)
    {
      return got == 0;
    }
    out.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// Opens a regular file for reading; a pipe or device is refused before it
// could block. Empty problem on success.
std::string openRegular(const std::string& path, int& fd)
{
  // Without O_NONBLOCK, opening a pipe nobody writes to would wait here, before fstat could refuse
  // it.
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    return std::string("it cannot be opened: ") + std::strerror(errno);
  }
  struct stat status;
  // The descriptor stays open in `fd` on this refusal, so the caller has to close it.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
  {
    return "it is not a regular file";
  }
  return {};
}

std::string sizeText(size_t bytes)
{
  return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// Inflates every gzip member in `packed`; a problem when damaged or too big.
std::string inflateGzip(std::string_view packed, size_t limit, std::string& out)
{
  z_stream stream{};
  // 15 is the largest window; adding 16 makes zlib expect a gzip header and check its trailer.
  if (inflateInit2(&stream, 15 + 16) != Z_OK)
  {
    return "it is gzip-compressed, and zlib could not start";
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  out.clear();
  std::string problem;
  char buffer[1 << 16];
  for (;;)
  {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    const int status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Checked after each buffer, so the output passes the limit by at most 64 KB before it stops.
    // It counts all members together.
    if (out.size() > limit)
    {
      problem = "it is gzip-compressed and inflates to more than " + sizeText(limit);
      break;
    }
    if (status == Z_STREAM_END)
    {
      // Concatenated gzip members form one file; anything else after the
      // first member is ignored, as gzip itself does with trailing zeros.
      if (stream.avail_in >= 2 && startsWith(std::string_view(reinterpret_cast<const char*>(stream.next_in), 2), gzipMagic))
      {
        // Resets the decoder but keeps the input position, so the next member's output is appended
        // to the same string.
        inflateReset(&stream);
        continue;
      }
      break;
    }
    // The output buffer is fresh on each turn, so no progress with no input left means the stream
    // was cut off.
    if (status == Z_BUF_ERROR && stream.avail_in == 0)
    {
      problem = "it is a damaged gzip file: it ends too early";
      break;
    }
    if (status != Z_OK && status != Z_BUF_ERROR)
    {
      problem = std::string("it is a damaged gzip file: ") + (stream.msg ? stream.msg : "zlib cannot inflate it");
      break;
    }
  }
  // Every way out of the loop is a break, so zlib's memory is released here on failure too.
  inflateEnd(&stream);
  return problem;
}
}

ModelText prepareModelBytes(std::string_view content, size_t inflateLimit)
{
  if (startsWith(content, gzipMagic))
  {
    std::string inflated;
    std::string problem = inflateGzip(content, inflateLimit, inflated);
    if (!problem.empty())
    {
      return unreadable(std::move(problem));
    }
    if (inflated.empty())
    {
      return unreadable("it is gzip-compressed, and inflates to nothing");
    }
    // Refusing a second layer keeps the call below from inflating again: the recursion goes one
    // level deep.
    if (startsWith(inflated, gzipMagic))
    {
      return unreadable("it is gzip-compressed twice");
    }
    ModelText text = prepareModelBytes(inflated, inflateLimit);
    // The importer cannot use the path of a compressed file, so the inflated text goes along. If
    // the inner call dropped a mark, it has set its own bytes already, and a refusal passes
    // through unchanged.
    if (text.source == ModelText::OriginalFile)
    {
      text.source = ModelText::Bytes;
      text.bytes = std::move(inflated);
    }
    return text;
  }
  const bool marked = startsWith(content, utf8Mark);
  const std::string_view text = marked ? content.substr(utf8Mark.size()) : content;
  // Only the head is judged, so a plain file gets the same answer whether its head or its whole
  // content was passed.
  std::string problem = notVrml2Reason(text.substr(0, headSize));
  if (!problem.empty())
  {
    return unreadable(std::move(problem));
  }
  ModelText prepared;
  prepared.vrml2 = hasVrml2Header(text);
  if (marked)
  {
    prepared.source = ModelText::Bytes;
    prepared.bytes.assign(text);
  }
  return prepared;
}

ModelText prepareModelText(const std::string& path, size_t inflateLimit)
{
  int rawFd = -1;
  std::string problem = openRegular(path, rawFd);
  // Takes the descriptor before the problem is looked at, so that a file opened but refused is
  // closed as well.
  const FileDescriptor fd(rawFd);
  if (!problem.empty())
  {
    return unreadable(std::move(problem));
  }
  std::string content;
  if (!readUpTo(fd.get(), headSize, content))
  {
    return unreadable(std::string("it cannot be read: ") + std::strerror(errno));
  }
  // Fewer than 4096 bytes means the end was reached. A file of exactly 4096 counts as unfinished,
  // and the second read then just adds nothing.
  const bool whole = content.size() < headSize;
  if (!whole && (startsWith(content, gzipMagic) || startsWith(content, utf8Mark)))
  {
    // Goes on from where the head ended and appends, so the head is not read twice.
    if (!readUpTo(fd.get(), 0, content))
    {
      return unreadable(std::string("it cannot be read: ") + std::strerror(errno));
    }
  }
  // For a plain file the head was enough: the importer reads the file itself.
  return prepareModelBytes(content, inflateLimit);
}

bool readModelText(const std::string& path, const ModelText& prepared, std::string& text)
{
  if (prepared.source == ModelText::Bytes)
  {
    text = prepared.bytes;
    return true;
  }
  int rawFd = -1;
  const bool opened = openRegular(path, rawFd).empty();
  const FileDescriptor fd(rawFd);
  // readUpTo appends, so old content would otherwise stay in front.
  text.clear();
  return opened && readUpTo(fd.get(), 0, text);
}
}
