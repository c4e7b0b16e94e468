/*
 * Writes a canonical mesh as one flat file and maps such a file back into VTK geometry. Both
 * directions derive the array positions from the header's counts through layoutOf(), so writer and
 * reader agree as long as they share that function. The writer gathers the header, note, tag and
 * arrays without copying them. The reader checks in stages, each relying on the one before: file
 * size, magic, counts, total size, tag, then the values, and only then builds arrays over the
 * mapping.
 */
#include "MeshFile.h"

#include "CanonicalMesh.h"
#include "SharedArrays.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace pexora
{
namespace
{
constexpr char meshMagic[8] = { 'P', 'E', 'X', 'M', 'E', 'S', 'H', '2' };
constexpr std::uint32_t hasNormals = 1;
constexpr int cellKinds = 3; // vertices, lines, polygons
// Fewest ids a cell of each kind may have, in the index order that cellsOf() uses.
constexpr std::uint64_t minimumCellSize[cellKinds] = { 1, 2, 3 };
constexpr std::uint32_t noteLimit = 4096;
constexpr std::uint32_t tagLimit = 8192; // a path of PATH_MAX and the file's identity
// Ids are 32-bit; a larger count cannot be a file of ours.
constexpr std::uint64_t countLimit = std::numeric_limits<std::int32_t>::max();

// Copied to and from the file as raw memory, so the order and widths of the fields are the format.
// The four 32-bit fields fill 16 bytes, which puts the 64-bit ones on an 8-byte boundary without
// padding; the whole takes 88 bytes.
struct Header
{
  char magic[8];
  std::uint32_t flags;
  std::uint32_t noteSize;
  std::uint32_t tagSize;
  std::uint32_t reserved;
  std::uint64_t pointCount;
  std::uint64_t cellCounts[cellKinds];
  std::uint64_t idCounts[cellKinds];
  std::uint64_t totalSize;
};

// Rounds up to a multiple of 8: 88 stays 88, 89 becomes 96.
std::uint64_t aligned(std::uint64_t size)
{
  return (size + 7) & ~std::uint64_t(7);
}

// Where each array starts, from the counts alone; the reader trusts nothing
// else of the header.
struct Layout
{
  std::uint64_t note, tag, points, normals, offsets[cellKinds], ids[cellKinds], total;
};

// Walks the file from front to back, rounding up after each part. For three points, no normals,
// note or tag, and one triangle: points start at 88 and end at 124, so the vertex offsets start at
// 128; the line offsets follow at 136, the polygon offsets at 144 and their ids at 152, ending at
// 164, which makes a total of 168. The counts must be bounded beforehand, or the sums could wrap.
Layout layoutOf(const Header& header)
{
  Layout layout{};
  std::uint64_t at = aligned(sizeof(Header));
  layout.note = at;
  at = aligned(at + header.noteSize);
  layout.tag = at;
  at = aligned(at + header.tagSize);
  layout.points = at;
  at = aligned(at + header.pointCount * 3 * sizeof(float));
  layout.normals = at;
  // Without normals, their start equals that of the next array, so the flag must be tested before
  // layout.normals is used.
  if (header.flags & hasNormals)
  {
    at = aligned(at + header.pointCount * 3 * sizeof(float));
  }
  for (int kind = 0; kind < cellKinds; ++kind)
  {
    layout.offsets[kind] = at;
    // One offset more than there are cells, so that the last one marks the end of the ids; a kind
    // without cells still takes one.
    at = aligned(at + (header.cellCounts[kind] + 1) * sizeof(std::int32_t));
    layout.ids[kind] = at;
    at = aligned(at + header.idCounts[kind] * sizeof(std::int32_t));
  }
  layout.total = at;
  return layout;
}

const CellList& cellsOf(const CanonicalMesh& mesh, int kind)
{
  return kind == 0 ? mesh.verts : kind == 1 ? mesh.lines : mesh.polys;
}

bool allFinite(const float* values, std::uint64_t count)
{
  for (std::uint64_t i = 0; i < count; ++i)
  {
    if (!std::isfinite(values[i]))
    {
      return false;
    }
  }
  return true;
}

// Cell i owns the ids from offsets[i] up to offsets[i + 1]: offsets 0, 3, 7 with seven ids are two
// cells of three and four. Starting at 0, never falling and ending at idCount keeps every offset
// inside the ids.
bool cellsFit(const std::int32_t* offsets, const std::int32_t* ids, std::uint64_t cellCount,
  std::uint64_t idCount, std::uint64_t minimum, std::uint64_t pointCount)
{
  if (offsets[0] != 0 || static_cast<std::uint64_t>(offsets[cellCount]) != idCount)
  {
    return false;
  }
  for (std::uint64_t i = 0; i < cellCount; ++i)
  {
    // The falling case is tested first: a negative difference cast to unsigned would be huge and
    // pass the minimum.
    if (offsets[i + 1] < offsets[i] ||
      static_cast<std::uint64_t>(offsets[i + 1] - offsets[i]) < minimum)
    {
      return false;
    }
  }
  for (std::uint64_t i = 0; i < idCount; ++i)
  {
    if (ids[i] < 0 || static_cast<std::uint64_t>(ids[i]) >= pointCount)
    {
      return false;
    }
  }
  return true;
}
}

bool writeMeshFile(int fd, const CanonicalMesh& mesh, const std::string& note, const MeshTag& tag)
{
  Header header{};
  std::memcpy(header.magic, meshMagic, sizeof meshMagic);
  header.flags = mesh.normals.empty() ? 0 : hasNormals;
  header.noteSize = static_cast<std::uint32_t>(note.size());
  header.tagSize = static_cast<std::uint32_t>(tag.size());
  header.pointCount = mesh.pointCount();
  for (int kind = 0; kind < cellKinds; ++kind)
  {
    header.cellCounts[kind] = cellsOf(mesh, kind).count();
    header.idCounts[kind] = cellsOf(mesh, kind).ids.size();
  }
  const Layout layout = layoutOf(header);
  // layoutOf() does not read totalSize, so it can be filled in afterwards; the other counts had to
  // be set before.
  header.totalSize = layout.total;

  // One gathered write; the gaps are zero padding up to each array's start.
  static const char zeros[8] = {};
  // The pieces point at the header, the mesh and the strings, not at copies, so these must stay
  // unchanged until the last writev().
  std::vector<iovec> pieces;
  std::uint64_t at = 0;
  auto add = [&](std::uint64_t start, const void* data, std::uint64_t size) {
    // The gap must not exceed the 8 bytes of zeros. Rounding leaves at most 7 after an array that
    // fills its counted size.
    if (start > at)
    {
      pieces.push_back({ const_cast<char*>(zeros), static_cast<size_t>(start - at) });
    }
    if (size > 0)
    {
      pieces.push_back({ const_cast<void*>(data), static_cast<size_t>(size) });
    }
    at = start + size;
  };
  add(0, &header, sizeof header);
  add(layout.note, note.data(), note.size());
  add(layout.tag, tag.data(), tag.size());
  add(layout.points, mesh.points.data(), mesh.points.size() * sizeof(float));
  if (!mesh.normals.empty())
  {
    add(layout.normals, mesh.normals.data(), mesh.normals.size() * sizeof(float));
  }
  for (int kind = 0; kind < cellKinds; ++kind)
  {
    const CellList& cells = cellsOf(mesh, kind);
    add(layout.offsets[kind], cells.offsets.data(), cells.offsets.size() * sizeof(std::int32_t));
    add(layout.ids[kind], cells.ids.data(), cells.ids.size() * sizeof(std::int32_t));
  }
  // Adds only the padding after the last array, so that the file is exactly totalSize long, as the
  // reader demands.
  add(layout.total, nullptr, 0);

  size_t next = 0;
  while (next < pieces.size())
  {
    // writev() refuses more than IOV_MAX pieces in one call.
    const int batch = static_cast<int>(std::min<size_t>(pieces.size() - next, IOV_MAX));
    ssize_t written = writev(fd, &pieces[next], batch);
    if (written < 0)
    {
      if (errno == EINTR)
      {
        continue;
      }
      return false;
    }
    // Skip what went out; a short write leaves part of a piece to send.
    while (next < pieces.size() && written >= static_cast<ssize_t>(pieces[next].iov_len))
    {
      written -= static_cast<ssize_t>(pieces[next].iov_len);
      ++next;
    }
    // With pieces of 88 and 36 bytes and 100 written, the first is skipped and the second resumes
    // at byte 12 with 24 to go. Once all pieces are out, nothing remains in written and
    // pieces[next] is not touched.
    if (written > 0)
    {
      pieces[next].iov_base = static_cast<char*>(pieces[next].iov_base) + written;
      pieces[next].iov_len -= static_cast<size_t>(written);
    }
  }
  return true;
}

MeshFileContents readMeshFile(int fd, const MeshTag& tag)
{
  MeshFileContents contents;
  struct stat info;
  if (fstat(fd, &info) != 0 || info.st_size < static_cast<off_t>(sizeof(Header)))
  {
    contents.problem = "it is too short to hold a mesh";
    return contents;
  }
  std::shared_ptr<const MappedFile> file = MappedFile::map(fd, static_cast<size_t>(info.st_size));
  if (!file)
  {
    contents.problem = std::string("it cannot be mapped: ") + std::strerror(errno);
    return contents;
  }
  Header header;
  std::memcpy(&header, file->data(), sizeof header);
  // Only the tag's length can be compared yet; its bytes wait until the layout is known to lie
  // inside the file.
  if (std::memcmp(header.magic, meshMagic, sizeof meshMagic) != 0 || header.tagSize != tag.size())
  {
    contents.problem = "it is not a mesh of this file";
    return contents;
  }
  // These bounds come before layoutOf() so that its 64-bit sums cannot wrap. Dividing by 3 keeps
  // the number of coordinates, not just of points, within the limit.
  bool countsFit = header.pointCount > 0 && header.pointCount <= countLimit / 3 &&
    header.noteSize <= noteLimit && header.tagSize <= tagLimit && (header.flags & ~hasNormals) == 0;
  for (int kind = 0; kind < cellKinds; ++kind)
  {
    // Strictly less for cells, since their offsets number one more.
    countsFit = countsFit && header.cellCounts[kind] < countLimit && header.idCounts[kind] <= countLimit;
  }
  const Layout layout = countsFit ? layoutOf(header) : Layout{};
  // The size computed from the counts must equal both the stored and the real one, so a cut file
  // and one with extra bytes at the end both fail.
  if (!countsFit || layout.total != header.totalSize || layout.total != file->size())
  {
    contents.problem = "its sizes do not match";
    return contents;
  }

  const char* base = file->data();
  if (std::memcmp(base + layout.tag, tag.data(), tag.size()) != 0)
  {
    contents.problem = "it is not a mesh of this file";
    return contents;
  }
  const auto* points = reinterpret_cast<const float*>(base + layout.points);
  const auto* normals = reinterpret_cast<const float*>(base + layout.normals);
  const bool withNormals = header.flags & hasNormals;
  if (!allFinite(points, header.pointCount * 3) ||
    (withNormals && !allFinite(normals, header.pointCount * 3)))
  {
    contents.problem = "it holds numbers that are not finite";
    return contents;
  }
  std::uint64_t cellTotal = 0;
  for (int kind = 0; kind < cellKinds; ++kind)
  {
    if (!cellsFit(reinterpret_cast<const std::int32_t*>(base + layout.offsets[kind]),
          reinterpret_cast<const std::int32_t*>(base + layout.ids[kind]), header.cellCounts[kind],
          header.idCounts[kind], minimumCellSize[kind], header.pointCount))
    {
      contents.problem = "its cells do not fit its points";
      return contents;
    }
    cellTotal += header.cellCounts[kind];
  }
  // A mesh with points but no cells passes the checks above, yet would show nothing.
  if (cellTotal == 0)
  {
    contents.problem = "it holds nothing to draw";
    return contents;
  }

  const auto pointCount = static_cast<vtkIdType>(header.pointCount);
  vtkNew<vtkPoints> meshPoints;
  // Each wrapped array keeps the mapping alive, so the local reference may go when this function
  // returns.
  meshPoints->SetData(wrapFloats(file, points, pointCount, 3));
  auto geometry = vtkSmartPointer<vtkPolyData>::New();
  geometry->SetPoints(meshPoints);
  if (withNormals)
  {
    auto meshNormals = wrapFloats(file, normals, pointCount, 3);
    meshNormals->SetName("Normals");
    geometry->GetPointData()->SetNormals(meshNormals);
  }
  const auto cellsOfKind = [&](int kind) {
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    cells->SetData(wrapInts(file, reinterpret_cast<const std::int32_t*>(base + layout.offsets[kind]),
                     static_cast<vtkIdType>(header.cellCounts[kind] + 1)),
      wrapInts(file, reinterpret_cast<const std::int32_t*>(base + layout.ids[kind]),
        static_cast<vtkIdType>(header.idCounts[kind])));
    return cells;
  };
  // Kinds without cells are left unset. Where there are cells, cellsFit() has ensured that there
  // are ids too.
  if (header.cellCounts[0] > 0)
  {
    geometry->SetVerts(cellsOfKind(0));
  }
  if (header.cellCounts[1] > 0)
  {
    geometry->SetLines(cellsOfKind(1));
  }
  if (header.cellCounts[2] > 0)
  {
    geometry->SetPolys(cellsOfKind(2));
  }
  // Copied out, so the note does not depend on the mapping.
  contents.note.assign(base + layout.note, header.noteSize);
  contents.geometry = geometry;
  return contents;
}
}
