#ifndef PEXORA_BENCH_WAITS_SESSION_H
#define PEXORA_BENCH_WAITS_SESSION_H

#include "InputScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench
{
struct SessionSettings
{
  std::string viewer;  // the viewer program
  std::string dataDir; // its working folder, which holds vrmlData/
  std::vector<std::string> environment; // HOME, XDG_CACHE_HOME, Mesa's shader cache
  int cycles = 1;            // script cycles measured after the first frame
  int graceSeconds = 300;    // longest wait for answers after the last input
  int timeoutSeconds = 900;  // longest wait for the window and its first frame
};

// One input sent and what came of it; times on CLOCK_MONOTONIC, 0 for never.
struct InputRecord
{
  ScriptedInput input;
  std::int64_t sentNs = 0;
  // A space press: its "Stats:<n>" line read; a drag or key: the first frame
  // that differs from the picture before it.
  std::int64_t answeredNs = 0;
  std::int64_t frameNs = 0; // a space press: the first frame after its Stats line
  int mode = -1;            // a space press: the n of its Stats line
  // A drag or key sent while earlier inputs were unanswered: timed from the
  // frame that answered the last of them (see README).
  bool queued = false;
};

struct SessionResult
{
  std::string problem; // why the session ended early; empty when it ran through
  std::int64_t spawnedNs = 0;
  std::int64_t appearedNs = 0;   // the window first viewable
  std::int64_t firstFrameNs = 0; // the first frame that shows the models
  std::int64_t endedNs = 0;
  double firstFrameColoured = 0; // share of coloured pixels in it
  std::vector<InputRecord> inputs;
  int wrongModes = 0; // Stats lines whose mode was not the next one
  std::string loadAtStart;
  std::string loadAtEnd;
  double ownProcessorSeconds = 0; // the benchmark's own, during the session
};

// Starts the viewer, sends it the scripted input from its window's first
// appearance until `cycles` script cycles after its first frame, waits for
// the answers, and ends it. Progress goes to standard error.
SessionResult runSession(const SessionSettings& settings);
}

#endif
