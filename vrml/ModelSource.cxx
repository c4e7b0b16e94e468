#include "ModelSource.h"

#include "ExternProto.h"
#include "FileBytes.h"
#include "MappedFile.h"
#include "ModelText.h"
#include "VrmlRewrite.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// The memory file of the file being read; the next file's replaces it.
int currentMemoryFile = -1;

// VTK's importer reads only from a path: a memory file has one in /proc.
std::string memoryFilePath(const std::string& bytes)
{
  if (currentMemoryFile >= 0)
  {
    close(currentMemoryFile);
  }
  currentMemoryFile = memfd_create("pexora-model", MFD_CLOEXEC);
  if (currentMemoryFile < 0 || !writeAll(currentMemoryFile, bytes))
  {
    return std::string();
  }
  return "/proc/self/fd/" + std::to_string(currentMemoryFile);
}

// The EXTERNPROTO check on a file the importer reads itself: mapped, not
// copied, as most of its pages are read again by the importer anyway.
std::string externProtoReasonOfFile(const std::string& fileName)
{
  const std::shared_ptr<const MappedFile> file = MappedFile::open(fileName);
  return file ? externProtoReason(file->text()) : std::string();
}
}

ModelSource openModelSource(const std::string& fileName, bool rewritten)
{
  ModelSource source;
  ModelText prepared = prepareModelText(fileName);
  if (prepared.source == ModelText::Unreadable)
  {
    source.problem = prepared.problem;
    return source;
  }
  source.rewritable = prepared.vrml2;
  if (!rewritten && prepared.vrml2)
  {
    // Shown without the nodes kept elsewhere, the file would show the wrong
    // shape, or none.
    source.problem = prepared.source == ModelText::Bytes ? externProtoReason(prepared.bytes)
                                                         : externProtoReasonOfFile(fileName);
    if (!source.problem.empty())
    {
      return source;
    }
  }
  if (!rewritten && prepared.source == ModelText::OriginalFile)
  {
    source.importPath = fileName;
    return source;
  }
  if (rewritten && !source.rewritable)
  {
    return source;
  }
  std::string bytes;
  if (!rewritten)
  {
    bytes = std::move(prepared.bytes);
  }
  else
  {
    std::string text;
    if (!readModelText(fileName, prepared, text))
    {
      source.problem = std::string("it cannot be read: ") + std::strerror(errno);
      return source;
    }
    VrmlRewrite rewrite = rewriteVrml(text);
    if (!rewrite.ok)
    {
      source.problem = rewrite.problem;
      return source;
    }
    bytes = std::move(rewrite.text);
  }
  source.importPath = memoryFilePath(bytes);
  if (source.importPath.empty())
  {
    source.problem = std::string("no memory to read it in: ") + std::strerror(errno);
  }
  return source;
}
}
