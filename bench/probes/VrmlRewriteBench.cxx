// VrmlRewriteBench: what reading a file through the rewrite costs, beside
// importing the original. It writes a variant of a reference volume with
// commas and tabs inside the points (which the importer cannot read), then
// times, best of a few runs: the import of the original; preparing, reading
// and rewriting the variant; the import of the rewrite from a memory file.
// Nothing is asserted: it prints figures.
#include "BestOf.h"
#include "CommandLine.h"
#include "ModelText.h"
#include "ScratchFolders.h"
#include "VrmlImport.h"
#include "VrmlRewrite.h"

#include <vtkPolyData.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Lines that hold one point ("x y z,") get commas or tabs between the numbers.
std::string commaTabVariant(const std::string& text)
{
  // Every replacement swaps one character for one other, so the length stays the same and offsets
  // found earlier remain valid while the copy is edited in place.
  std::string variant = text;
  size_t lineStart = 0;
  bool tabs = false;
  while (lineStart < variant.size())
  {
    size_t lineEnd = variant.find('\n', lineStart);
    // A last line without a newline ends at the end of the text. The step to lineEnd + 1 then
    // passes the size and ends the loop.
    lineEnd = lineEnd == std::string::npos ? variant.size() : lineEnd;
    const char first = variant[lineStart];
    // The order of the tests matters: an empty line has the newline itself as its first character
    // and fails here, so lineEnd - 1 is only read for lines with at least one character. Indented
    // lines and lines that do not end in a comma stay as they are.
    const bool numbers = (first == '-' || (first >= '0' && first <= '9')) &&
      variant[lineEnd - 1] == ',' &&
      std::count(variant.begin() + lineStart, variant.begin() + lineEnd, ' ') == 2;
    if (numbers)
    {
      // Successive point lines alternate: "1 2 3," becomes "1,2,3,", and the next one, "4 5 6,",
      // gets tabs between its numbers. The comma at the end is kept.
      std::replace(variant.begin() + lineStart, variant.begin() + lineEnd, ' ', tabs ? '\t' : ',');
      tabs = !tabs;
    }
    lineStart = lineEnd + 1;
  }
  return variant;
}

// Gives -1 when the import yields no geometry, so a failed import shows in the printed figures and
// is not mistaken for a shape with 0 points.
long long importedPoints(const std::string& path)
{
  const pexora::ImportedShape shape = pexora::importLastShape(path);
  return shape.geometry ? shape.geometry->GetNumberOfPoints() : -1;
}
}

int main(int argc, char** argv)
{
  std::string original = "vrmlData/controlHighresVolNormPer60.vrml";
  int runs = 3;
  CLI::App app("VrmlRewriteBench: reading a file through the VRML rewrite, beside importing "
               "the original, best of a few runs.",
    "VrmlRewriteBench");
  app.add_option("file", original,
    "a model file (default vrmlData/controlHighresVolNormPer60.vrml)");
  app.add_option("runs", runs, "runs, the best kept (default 3)")->check(CLI::Range(1, 1000000));
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  std::ifstream in(original, std::ios::binary);
  // A file that cannot be opened and one that is empty both give an empty string, so the one test
  // below covers both.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty())
  {
    std::cerr << "VrmlRewriteBench: cannot read " << original << "\n";
    return 1;
  }
  const bench::TemporaryFolder scratch("pexora-rewrite-bench");
  if (scratch.path().empty())
  {
    std::cerr << "VrmlRewriteBench: cannot make a temporary folder\n";
    return 1;
  }
  const std::string variantPath = scratch.path() + "/variant.wrl";
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before the first run reads it.
  std::ofstream(variantPath, std::ios::binary) << commaTabVariant(text);

  bench::BestOf bestImport, bestRewrite, bestRewrittenImport;
  long long originalPoints = 0, rewrittenPoints = 0;
  size_t rewrittenBytes = 0;
  for (int run = 0; run < runs; ++run)
  {
    const bench::Stopwatch importing;
    originalPoints = importedPoints(original);
    bestImport.add(importing.elapsed());

    const bench::Stopwatch rewriting;
    // The preparation belongs inside the timed span, because its result is what readModelText
    // needs to fill the string.
    const pexora::ModelText prepared = pexora::prepareModelText(variantPath);
    std::string variant;
    pexora::readModelText(variantPath, prepared, variant);
    const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(variant);
    bestRewrite.add(rewriting.elapsed());
    rewrittenBytes = rewrite.text.size();

    // A memory file keeps the disk out of the timing of the second import while still giving the
    // importer a path to open.
    const int memory = memfd_create("pexora-rewrite", MFD_CLOEXEC);
    size_t written = 0;
    while (written < rewrite.text.size())
    {
      // One write may take fewer bytes than asked for, so each pass goes on from the count already
      // written.
      const ssize_t n = write(memory, rewrite.text.data() + written, rewrite.text.size() - written);
      if (n <= 0)
      {
        break;
      }
      written += static_cast<size_t>(n);
    }
    // Started only after the copy into the memory file, so that copy counts neither as rewriting
    // nor as importing.
    const bench::Stopwatch reimporting;
    // Opening a descriptor through /proc starts at offset 0, although the writes left this one at
    // the end. The descriptor has to stay open until the import is done.
    rewrittenPoints = importedPoints("/proc/self/fd/" + std::to_string(memory));
    bestRewrittenImport.add(reimporting.elapsed());
    close(memory);
  }

  std::printf("file: %s (%zu bytes), best of %d runs\n", original.c_str(), text.size(), runs);
  const double import = bestImport.best().wall;
  const double rewrite = bestRewrite.best().wall;
  const double reimport = bestRewrittenImport.best().wall;
  std::printf("import of the original: %.3f s, %lld points\n", import, originalPoints);
  std::printf("prepare + read + rewrite of the comma/tab variant: %.3f s, %zu bytes out\n",
    rewrite, rewrittenBytes);
  std::printf("import of the rewrite: %.3f s, %lld points\n", reimport, rewrittenPoints);
  // Below 1 the detour is quicker than the plain import. With 0.3 s for the rewrite, 0.9 s for its
  // import and 1.0 s for the original, this prints 1.20.
  std::printf("rewrite + its import, against the original's import: %.2f\n",
    (rewrite + reimport) / import);
  return 0;
}
