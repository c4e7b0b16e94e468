#include "WaitsSession.h"

#include "Clock.h"
#include "LoadAverage.h"
#include "ViewerProcess.h"
#include "ViewerWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <poll.h>

namespace bench
{
namespace
{
constexpr const char* windowTitle = "Pexora";
constexpr int displayModes = 6;
// The first frame with the models: at least this share of the window is
// clearly coloured. The window before it, with its texts, labels and axes
// only, has about 0.2%; the first frame about 10%, at every data size.
constexpr double modelsShown = 0.01;
// Fewer differing pixels than this are no visible change.
constexpr long changedPixels = 8;
// The longest sleep between two looks at the viewer's state.
constexpr int idleMilliseconds = 50;

std::int64_t nanoseconds(double seconds)
{
  return static_cast<std::int64_t>(std::llround(seconds * 1e9));
}

const char* keySymOf(InputKind kind)
{
  switch (kind)
  {
    case InputKind::KeyM:
      return "m";
    case InputKind::KeyT:
      return "t";
    case InputKind::KeyH:
      return "h";
    case InputKind::Space:
    case InputKind::Drag:
      break;
  }
  return "space";
}

class Session
{
public:
  explicit Session(const SessionSettings& settings)
    : Settings(settings)
  {
  }

  SessionResult run();

private:
  bool waitForWindow();
  void sendDue(std::int64_t now);
  void start(const ScriptedInput& input);
  void moveDrag(std::int64_t now);
  bool finished(std::int64_t now) const;
  void wait(std::int64_t now);
  void readOutput();
  // A frame reached the screen at frameNs; the benchmark read of it at readNs.
  void onFrame(std::int64_t frameNs, std::int64_t readNs);
  bool answered(const InputRecord& record) const;
  std::int64_t nextDue() const;

  const SessionSettings& Settings;
  SessionResult Result;
  ViewerWindow Window;
  std::unique_ptr<ViewerProcess> Viewer;
  std::deque<ScriptedInput> Upcoming;
  int NextCycle = 0;
  std::int64_t StopNs = 0; // no input starts from here on; 0 before the first frame
  bool Stopping = false;
  std::int64_t LastSentNs = 0;
  int StatsLines = 0;
  // The picture a drag or key is compared with, by its index in the inputs.
  std::map<size_t, WindowPicture> References;

  struct Drag
  {
    bool active = false;
    std::int64_t startNs = 0;
    int dx = 0;
    int dy = 0;
    int step = 0;
  } Dragging;
  int Centre[2] = { 400, 400 };
};

SessionResult Session::run()
{
  Result.loadAtStart = loadAverage();
  if (!Window.problem().empty())
  {
    Result.problem = Window.problem();
    return Result;
  }
  // No pointer rests in the window before the script puts it there.
  Window.parkPointer();
  Viewer = std::make_unique<ViewerProcess>(Settings.viewer, Settings.dataDir, Settings.environment);
  Result.spawnedNs = Viewer->spawnedNs();
  if (!Viewer->problem().empty())
  {
    Result.problem = Viewer->problem();
    return Result;
  }
  if (!waitForWindow())
  {
    Viewer->stop();
    Result.endedNs = monotonicNanoseconds();
    Result.loadAtEnd = loadAverage();
    return Result;
  }
  Result.appearedNs = monotonicNanoseconds();
  Window.parkPointer();

  const std::int64_t firstFrameDeadline =
    Result.spawnedNs + static_cast<std::int64_t>(Settings.timeoutSeconds) * 1000000000;
  for (;;)
  {
    std::int64_t now = monotonicNanoseconds();
    sendDue(now);
    if (finished(now))
    {
      break;
    }
    wait(now);
    readOutput();
    if (const std::int64_t frameNs = Window.readEvents())
    {
      onFrame(frameNs, monotonicNanoseconds());
    }
    now = monotonicNanoseconds();
    const std::string ended = Viewer->exitProblem();
    if (!ended.empty())
    {
      Result.problem = "the viewer " + ended;
      break;
    }
    if (!Result.firstFrameNs && now > firstFrameDeadline)
    {
      Result.problem =
        "no frame with the models within " + std::to_string(Settings.timeoutSeconds) + " s";
      break;
    }
  }
  Result.endedNs = monotonicNanoseconds();
  Result.loadAtEnd = loadAverage();
  Viewer->stop();
  return Result;
}

bool Session::waitForWindow()
{
  const std::int64_t deadline =
    Result.spawnedNs + static_cast<std::int64_t>(Settings.timeoutSeconds) * 1000000000;
  while (!Window.find(windowTitle))
  {
    pollfd polled[2] = { { Window.descriptor(), POLLIN, 0 },
      { Viewer->outputDescriptor(), POLLIN, 0 } };
    // Titles may be set after mapping: look again now and then.
    poll(polled, 2, 20);
    Window.readEvents();
    Viewer->readLines();
    const std::string ended = Viewer->exitProblem();
    if (!ended.empty())
    {
      Result.problem = "the viewer " + ended + " before its window appeared";
      return false;
    }
    if (monotonicNanoseconds() > deadline)
    {
      Result.problem = "no window titled \"" + std::string(windowTitle) + "\" within " +
        std::to_string(Settings.timeoutSeconds) + " s";
      return false;
    }
  }
  const WindowPicture picture = Window.picture();
  Centre[0] = std::max(1, picture.width / 2);
  Centre[1] = std::max(1, picture.height / 2);
  return true;
}

std::int64_t Session::nextDue() const
{
  std::int64_t due = INT64_MAX;
  if (Dragging.active)
  {
    due = Dragging.startNs + nanoseconds(dragSeconds * (Dragging.step + 1) / dragSteps);
  }
  if (!Stopping && !Upcoming.empty())
  {
    due = std::min(due, Result.appearedNs + nanoseconds(Upcoming.front().at));
  }
  return due;
}

void Session::sendDue(std::int64_t now)
{
  moveDrag(now);
  while (!Stopping)
  {
    if (Upcoming.empty())
    {
      const std::vector<ScriptedInput> cycle = cycleInputs(NextCycle++);
      Upcoming.assign(cycle.begin(), cycle.end());
    }
    const ScriptedInput input = Upcoming.front();
    const std::int64_t at = Result.appearedNs + nanoseconds(input.at);
    if (StopNs && at >= StopNs)
    {
      Stopping = true;
      break;
    }
    if (at > now || (input.kind == InputKind::Drag && Dragging.active))
    {
      break;
    }
    Upcoming.pop_front();
    // Before the first frame there is nothing to turn or to lay a panel over,
    // and no picture to see the answer in: only space presses are sent.
    if (input.kind == InputKind::Space || Result.firstFrameNs)
    {
      start(input);
    }
  }
}

void Session::start(const ScriptedInput& input)
{
  InputRecord record;
  record.input = input;
  const size_t index = Result.inputs.size();
  if (input.kind != InputKind::Space)
  {
    bool earlierAnswered = true;
    for (const InputRecord& earlier : Result.inputs)
    {
      earlierAnswered = earlierAnswered && answered(earlier);
    }
    record.queued = !earlierAnswered;
    if (earlierAnswered)
    {
      References[index] = Window.picture();
    }
  }
  record.sentNs = monotonicNanoseconds();
  LastSentNs = record.sentNs;
  Result.inputs.push_back(record);
  if (input.kind != InputKind::Drag)
  {
    Window.tapKey(keySymOf(input.kind));
    return;
  }
  Window.pressButton(Centre[0], Centre[1]);
  Dragging = Drag{ true, record.sentNs, input.dx, input.dy, 0 };
  // The first step goes with the press: the answer to a drag is the turn.
  Dragging.step = 1;
  Window.movePointer(Centre[0] + input.dx / dragSteps, Centre[1] + input.dy / dragSteps);
}

void Session::moveDrag(std::int64_t now)
{
  if (!Dragging.active)
  {
    return;
  }
  while (Dragging.step < dragSteps &&
    now >= Dragging.startNs + nanoseconds(dragSeconds * (Dragging.step + 1) / dragSteps))
  {
    ++Dragging.step;
    Window.movePointer(Centre[0] + Dragging.dx * Dragging.step / dragSteps,
      Centre[1] + Dragging.dy * Dragging.step / dragSteps);
  }
  if (Dragging.step == dragSteps)
  {
    Window.releaseButton();
    Window.parkPointer();
    Dragging.active = false;
  }
}

bool Session::answered(const InputRecord& record) const
{
  if (record.input.kind == InputKind::Space)
  {
    return record.answeredNs && record.frameNs;
  }
  return record.answeredNs != 0;
}

bool Session::finished(std::int64_t now) const
{
  if (!Stopping || Dragging.active)
  {
    return false;
  }
  const bool all = std::all_of(Result.inputs.begin(), Result.inputs.end(),
    [this](const InputRecord& record) { return answered(record); });
  return all || now > LastSentNs + static_cast<std::int64_t>(Settings.graceSeconds) * 1000000000;
}

void Session::wait(std::int64_t now)
{
  if (Window.eventsQueued())
  {
    return;
  }
  const std::int64_t due = nextDue();
  std::int64_t milliseconds = idleMilliseconds;
  if (due != INT64_MAX)
  {
    milliseconds = std::clamp<std::int64_t>((due - now + 999999) / 1000000, 0, idleMilliseconds);
  }
  pollfd polled[2] = { { Window.descriptor(), POLLIN, 0 },
    { Viewer->outputDescriptor(), POLLIN, 0 } };
  poll(polled, 2, static_cast<int>(milliseconds));
}

void Session::readOutput()
{
  for (const TimedLine& line : Viewer->readLines())
  {
    if (line.text.compare(0, 6, "Stats:") != 0)
    {
      continue;
    }
    const int mode = std::atoi(line.text.c_str() + 6);
    if (mode != (StatsLines + 1) % displayModes)
    {
      ++Result.wrongModes;
    }
    ++StatsLines;
    // Space presses are the only input that changes the mode: the n-th line
    // answers the n-th press.
    for (InputRecord& record : Result.inputs)
    {
      if (record.input.kind == InputKind::Space && !record.answeredNs)
      {
        record.answeredNs = line.readNs;
        record.mode = mode;
        break;
      }
    }
  }
}

void Session::onFrame(std::int64_t frameNs, std::int64_t readNs)
{
  WindowPicture picture;
  bool pictured = false;
  if (!Result.firstFrameNs)
  {
    picture = Window.picture();
    pictured = true;
    const double share = colouredShare(picture);
    if (share >= modelsShown)
    {
      Result.firstFrameNs = frameNs;
      Result.firstFrameColoured = share;
      StopNs = frameNs + nanoseconds(Settings.cycles * cycleSeconds);
    }
  }
  // A drag or key is timed from the moment every input before it has been
  // answered: a viewer that handles input in order draws it after them.
  bool earlierAnswered = true;
  for (size_t i = 0; i < Result.inputs.size(); ++i)
  {
    InputRecord& record = Result.inputs[i];
    if (record.input.kind == InputKind::Space)
    {
      // A frame that reached the screen before the Stats line was read is an
      // earlier input's: the viewer prints the line before it draws.
      if (record.answeredNs && !record.frameNs && frameNs > record.answeredNs)
      {
        record.frameNs = frameNs;
      }
    }
    else if (!record.answeredNs && earlierAnswered)
    {
      if (!pictured)
      {
        picture = Window.picture();
        pictured = true;
      }
      const auto reference = References.find(i);
      if (reference == References.end())
      {
        References[i] = picture;
      }
      else if (differingPixels(picture, reference->second) >= changedPixels)
      {
        // A change read after the input was sent, though the frame that
        // started this batch came before it: a later frame of the batch
        // brought the change, at some moment until it was read.
        record.answeredNs = frameNs > record.sentNs ? frameNs : readNs;
        References.erase(reference);
      }
    }
    earlierAnswered = earlierAnswered && answered(record);
  }
}
}

SessionResult runSession(const SessionSettings& settings)
{
  // The benchmark shares the machine with the viewer it measures.
  const double processorAtStart = processorSeconds();
  Session session(settings);
  SessionResult result = session.run();
  result.ownProcessorSeconds = processorSeconds() - processorAtStart;
  return result;
}
}
