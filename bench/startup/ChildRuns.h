#ifndef PEXORA_BENCH_CHILD_RUNS_H
#define PEXORA_BENCH_CHILD_RUNS_H

#include "FrameRates.h"
#include "SequentialScene.h"

#include <string>

namespace bench
{
class FigureSink;

// Each runs in a fresh child process started in the folder that holds
// vrmlData/, reports its figures to the sink and returns the exit status.

// The viewer's own start: buildScene() and showFirstFrame() as PexoraCore
// calls them, then the camera turn in turnModes.
int runPexoraStartup(const FrameSettings& settings, FigureSink& figures);

// The viewer's loading alone: its ModelLoader over the 21 files, every
// result taken in table order as buildScene() takes them.
int runPexoraLoad(FigureSink& figures);

// The sequential floor: the same scene loaded one file after another in this
// process, with plain actors and VTK's default settings, or with the
// viewer's depth peeling; then the camera turn in turnModes.
int runFloor(const FrameSettings& settings, FloorDrawing drawing, FigureSink& figures);

// The still frames of the viewer and both floors, drawn in turn in this one
// process (StillRounds.h): in every display mode, frames per second of each
// as the median over settings.stillRounds rounds, under stillFigure().
int runStillInTurn(const FrameSettings& settings, FigureSink& figures);

// The programs of that run, as their figures name them.
constexpr const char* stillPrograms[] = { "pexora", "floor", "floor_peeled" };

// "fps_still_mode3_floor": one program's still frame rate in one mode.
std::string stillFigure(const char* program, int mode);
}

#endif
