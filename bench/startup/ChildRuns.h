#ifndef PEXORA_BENCH_CHILD_RUNS_H
#define PEXORA_BENCH_CHILD_RUNS_H

#include "FrameRates.h"
#include "SequentialScene.h"

namespace bench
{
class FigureSink;

// Each runs in a fresh child process started in the folder that holds
// vrmlData/, reports its figures to the sink and returns the exit status.

// The viewer's own start: buildScene() and showFirstFrame() as PexoraCore
// calls them, then the frame rates in the measured display modes.
int runPexoraStartup(const FrameSettings& settings, FigureSink& figures);

// The viewer's loading alone: its ModelLoader over the 21 files, every
// result taken in table order as buildScene() takes them.
int runPexoraLoad(FigureSink& figures);

// The sequential floor: the same scene loaded one file after another in this
// process, with plain actors and VTK's default settings, or with the
// viewer's depth peeling.
int runFloor(const FrameSettings& settings, FloorDrawing drawing, FigureSink& figures);
}

#endif
