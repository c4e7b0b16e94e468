#include "MeshFormat.h"

#include "FileKind.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// Enough for every signature below, and for OBJ's first statements.
constexpr std::size_t headSize = 4096;

bool startsWith(std::string_view text, std::string_view start)
{
  return text.substr(0, start.size()) == start;
}

bool holds(std::string_view text, std::string_view part)
{
  return text.find(part) != std::string_view::npos;
}

std::string_view skipBlank(std::string_view text)
{
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
  {
    text.remove_prefix(1);
  }
  return text;
}

// Binary STL has no signature: an 80-byte header, a triangle count, and 50
// bytes per triangle, which only a binary STL file's size matches exactly.
bool binaryStlSize(std::string_view head, std::uintmax_t fileSize)
{
  if (head.size() < 84 || fileSize < 84)
  {
    return false;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(head.data()) + 80;
  const std::uintmax_t triangles = bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
    static_cast<std::uintmax_t>(bytes[3]) << 24;
  return 84 + 50 * triangles == fileSize;
}

MeshFormat byContent(std::string_view head, std::uintmax_t fileSize)
{
  if (startsWith(head, "glTF"))
  {
    return MeshFormat::Glb;
  }
  if (startsWith(head, "ply\n") || startsWith(head, "ply\r\n"))
  {
    return MeshFormat::Ply;
  }
  if (hasVrml2Header(head))
  {
    return MeshFormat::Vrml;
  }
  // Checked before ASCII STL: some exporters start a binary header with "solid".
  if (binaryStlSize(head, fileSize))
  {
    return MeshFormat::StlBinary;
  }
  const std::string_view text = skipBlank(head);
  if (startsWith(text, "<") && holds(text, "<VTKFile") && holds(text, "type=\"PolyData\""))
  {
    return MeshFormat::Vtp;
  }
  if (startsWith(text, "solid") && (holds(text, "facet") || holds(text, "endsolid")))
  {
    return MeshFormat::StlAscii;
  }
  if (startsWith(text, "{") && holds(text, "\"asset\""))
  {
    return MeshFormat::Gltf;
  }
  if (looksLikeObj(head))
  {
    return MeshFormat::Obj;
  }
  return MeshFormat::Vrml;
}

// Whether FileKind names the file as a kind of its own (a Git LFS pointer,
// an HTML page, X3D, a PDF document...), which says more than a reader of
// the format its name asks for would; not when it names a kind read here
// or only says that it is binary data.
bool namedElse(std::string_view head)
{
  const std::string reason = notVrml2Reason(head);
  const std::string_view ours[] = { "it is binary data", "PLY file", "STL file", "binary glTF",
    "Wavefront OBJ" };
  for (const std::string_view kind : ours)
  {
    if (reason.find(kind) != std::string::npos)
    {
      return false;
    }
  }
  return !reason.empty();
}

struct Extension
{
  std::string_view ending;
  MeshFormat format;
};
// A file whose content says nothing (damaged, cut short) goes to the reader
// its name asks for, which then says what is wrong with it.
const Extension extensions[] = {
  { ".obj", MeshFormat::Obj },
  { ".stl", MeshFormat::StlBinary },
  { ".ply", MeshFormat::Ply },
  { ".vtp", MeshFormat::Vtp },
  { ".gltf", MeshFormat::Gltf },
  { ".glb", MeshFormat::Glb },
};

std::string lowerCase(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(),
    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct Name
{
  MeshFormat format;
  const char* reader;
};
const Name names[] = {
  { MeshFormat::Vrml, "the VRML reader" },
  { MeshFormat::Obj, "the OBJ reader" },
  { MeshFormat::StlAscii, "the STL reader" },
  { MeshFormat::StlBinary, "the STL reader" },
  { MeshFormat::Ply, "the PLY reader" },
  { MeshFormat::Vtp, "the VTP reader" },
  { MeshFormat::Gltf, "the glTF reader" },
  { MeshFormat::Glb, "the glTF reader" },
};
}

MeshFormat meshFormatOf(std::string_view head, std::uintmax_t fileSize, const std::string& fileName)
{
  if (head.empty())
  {
    return MeshFormat::Vrml; // which says it is empty
  }
  const MeshFormat content = byContent(head, fileSize);
  if (content != MeshFormat::Vrml || hasVrml2Header(head) || namedElse(head))
  {
    return content;
  }
  // "solid" and nothing of STL after it: ASCII STL cut short or damaged.
  if (startsWith(skipBlank(head), "solid "))
  {
    return MeshFormat::StlAscii;
  }
  const std::string name = lowerCase(fileName);
  for (const Extension& extension : extensions)
  {
    if (name.size() > extension.ending.size() &&
      std::string_view(name).substr(name.size() - extension.ending.size()) == extension.ending)
    {
      // Text named .stl is ASCII STL gone wrong, not a binary one.
      const bool text = startsWith(skipBlank(head), "solid");
      return extension.format == MeshFormat::StlBinary && text ? MeshFormat::StlAscii : extension.format;
    }
  }
  return MeshFormat::Vrml;
}

MeshFormat meshFormatOfFile(const std::string& fileName)
{
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    return MeshFormat::Vrml;
  }
  struct stat status;
  std::string head(headSize, '\0');
  ssize_t got = -1;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
  {
    got = pread(fd, head.data(), head.size(), 0);
  }
  close(fd);
  if (got <= 0)
  {
    return MeshFormat::Vrml;
  }
  head.resize(static_cast<std::size_t>(got));
  return meshFormatOf(head, static_cast<std::uintmax_t>(status.st_size), fileName);
}

std::string readerName(MeshFormat format)
{
  for (const Name& name : names)
  {
    if (name.format == format)
    {
      return name.reader;
    }
  }
  return "the reader";
}
}
