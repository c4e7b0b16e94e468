#ifndef PEXORA_BENCH_MEASURE_VIEWER_STARTS_H
#define PEXORA_BENCH_MEASURE_VIEWER_STARTS_H

#include "Clock.h"

#include <string>

namespace bench
{
// The child's role (MeasureBench --viewer-start): the viewer's start as
// PexoraCore makes it, then the event loop until the panel has its figures.
// Reports the first frame and the figures (CLOCK_MONOTONIC) and the
// processor time of this process between them on the figure descriptor.
int viewerStartToFigures();

// Best of `runs` viewer starts, from the first frame to the figures: wall
// seconds and the viewer's processor seconds (all its threads, not the
// loader's workers). Cold starts each get a new, empty geometry cache; warm
// ones the cache the first cold start filled, less its kept figures. All
// share one Mesa shader cache, filled by an unmeasured start first, as a
// user's would be. Nothing, with the reason, when there is no display.
struct ViewerStarts
{
  Timing cold;
  Timing warm;
  std::string problem;
};
ViewerStarts viewerStarts(int runs);
}

#endif
