// VrmlRewriteBench: what reading a file through the rewrite costs, beside
// importing the original. It writes a variant of a reference volume with
// commas and tabs inside the points (which the importer cannot read), then
// times, best of a few runs: the import of the original; preparing, reading
// and rewriting the variant; the import of the rewrite from a memory file.
// Nothing is asserted: it prints figures.
#include "ModelText.h"
#include "Stopwatch.h"
#include "VrmlImport.h"
#include "VrmlRewrite.h"

#include <vtkPolyData.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
using bench::secondsSince;

// Lines that hold one point ("x y z,") get commas or tabs between the numbers.
std::string commaTabVariant(const std::string& text)
{
  std::string variant = text;
  size_t lineStart = 0;
  bool tabs = false;
  while (lineStart < variant.size())
  {
    size_t lineEnd = variant.find('\n', lineStart);
    lineEnd = lineEnd == std::string::npos ? variant.size() : lineEnd;
    const char first = variant[lineStart];
    const bool numbers = (first == '-' || (first >= '0' && first <= '9')) &&
      variant[lineEnd - 1] == ',' &&
      std::count(variant.begin() + lineStart, variant.begin() + lineEnd, ' ') == 2;
    if (numbers)
    {
      std::replace(variant.begin() + lineStart, variant.begin() + lineEnd, ' ', tabs ? '\t' : ',');
      tabs = !tabs;
    }
    lineStart = lineEnd + 1;
  }
  return variant;
}

long long importedPoints(const std::string& path)
{
  const pexora::ImportedShape shape = pexora::importLastShape(path);
  return shape.geometry ? shape.geometry->GetNumberOfPoints() : -1;
}
}

int main(int argc, char** argv)
{
  const std::string original = argc > 1 ? argv[1] : "vrmlData/controlHighresVolNormPer60.vrml";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  std::ifstream in(original, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty())
  {
    std::cerr << "VrmlRewriteBench: cannot read " << original << "\n";
    return 1;
  }
  const std::string variantPath =
    "/tmp/pexora-rewrite-bench-" + std::to_string(getpid()) + ".wrl";
  std::ofstream(variantPath, std::ios::binary) << commaTabVariant(text);

  double bestImport = 1e30, bestRewrite = 1e30, bestRewrittenImport = 1e30;
  long long originalPoints = 0, rewrittenPoints = 0;
  size_t rewrittenBytes = 0;
  for (int run = 0; run < runs; ++run)
  {
    auto start = std::chrono::steady_clock::now();
    originalPoints = importedPoints(original);
    bestImport = std::min(bestImport, secondsSince(start));

    start = std::chrono::steady_clock::now();
    const pexora::ModelText prepared = pexora::prepareModelText(variantPath);
    std::string variant;
    pexora::readModelText(variantPath, prepared, variant);
    const pexora::VrmlRewrite rewrite = pexora::rewriteVrml(variant);
    bestRewrite = std::min(bestRewrite, secondsSince(start));
    rewrittenBytes = rewrite.text.size();

    const int memory = memfd_create("pexora-rewrite", MFD_CLOEXEC);
    size_t written = 0;
    while (written < rewrite.text.size())
    {
      const ssize_t n = write(memory, rewrite.text.data() + written, rewrite.text.size() - written);
      if (n <= 0)
      {
        break;
      }
      written += static_cast<size_t>(n);
    }
    start = std::chrono::steady_clock::now();
    rewrittenPoints = importedPoints("/proc/self/fd/" + std::to_string(memory));
    bestRewrittenImport = std::min(bestRewrittenImport, secondsSince(start));
    close(memory);
  }
  std::remove(variantPath.c_str());

  std::printf("file: %s (%zu bytes), best of %d runs\n", original.c_str(), text.size(), runs);
  std::printf("import of the original: %.3f s, %lld points\n", bestImport, originalPoints);
  std::printf("prepare + read + rewrite of the comma/tab variant: %.3f s, %zu bytes out\n",
    bestRewrite, rewrittenBytes);
  std::printf("import of the rewrite: %.3f s, %lld points\n", bestRewrittenImport, rewrittenPoints);
  std::printf("rewrite + its import, against the original's import: %.2f\n",
    (bestRewrite + bestRewrittenImport) / bestImport);
  return 0;
}
