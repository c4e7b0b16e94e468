#ifndef PEXORA_BENCH_INPUT_SCRIPT_H
#define PEXORA_BENCH_INPUT_SCRIPT_H

#include <string>
#include <vector>

namespace bench
{
enum class InputKind
{
  Space,
  Drag,
  KeyM,
  KeyT,
  KeyH,
};

// One input of the scripted session, at its moment from the window's first
// appearance.
struct ScriptedInput
{
  double at = 0; // seconds from the appearance
  InputKind kind = InputKind::Space;
  int dx = 0; // a drag's way in pixels, from the window's centre
  int dy = 0;
};

// The script repeats every cycleSeconds: any span that long holds every
// input of it once, whatever moment it starts at.
constexpr double cycleSeconds = 30;

// A drag: the button goes down at the window's centre, the pointer moves in
// dragSteps equal steps over dragSeconds, the button goes up.
constexpr double dragSeconds = 1.0;
constexpr int dragSteps = 40;

// The inputs of cycle `index` (0 starts at the appearance), in time order.
std::vector<ScriptedInput> cycleInputs(int index);

// "space", "drag", "m", "t", "h".
const char* inputName(InputKind kind);

// The script in a few words, for the report.
std::string describeScript();
}

#endif
