#ifndef PEXORA_BENCH_VIEWER_MEMORY_H
#define PEXORA_BENCH_VIEWER_MEMORY_H

#include <iosfwd>
#include <string>
#include <vector>

namespace bench
{
class ScratchFolders;

// The resident memory of the real viewer over a whole start, seen from
// outside as a user's tools see it: PexoraCore and its worker processes
// sampled every 0.1 s from /proc until they have used no processor time for
// a few seconds (the figures, the decimated copies and the pointer's trees
// all done), then ended. In MiB; -1 where nothing was measured.
struct ViewerMemory
{
  double viewer = -1;         // the largest resident size of the viewer's process
  double largestWorker = -1;  // of its largest worker (none on a warm start)
  double sum = -1;            // the largest sum over the viewer and its workers at one moment
  double seconds = 0;         // until it settled
  bool settled = false;       // false: ended by the time limit
  std::string problem;
};

// One data folder: a start that fills an empty geometry cache (cold), one
// with the cache it filled (warm), and the triangles drawn.
struct ViewerMemoryPoint
{
  std::string label;  // the data's folder or size
  ViewerMemory cold, warm;
  double triangles = 0;
};

// Runs `viewer` in `dataDir` twice, cold then warm, with HOME and
// XDG_CACHE_HOME in a scratch folder of its own, then the benchmark `self`
// once as a warm start child, which counts the triangles drawn.
ViewerMemoryPoint measureViewerMemory(const std::string& viewer, const std::string& self,
  const std::string& dataDir, ScratchFolders& folders, int timeoutSeconds);

// The rows: per data and start, the viewer, the largest worker, their sum,
// and bytes per triangle drawn (the viewer's peak over the triangles).
void printViewerMemoryTable(std::ostream& out, const std::vector<ViewerMemoryPoint>& points);
}

#endif
