#include "InputScript.h"

namespace bench
{
namespace
{
// Inputs that repeat within a cycle: `count` of them from `first`, `every`
// seconds apart.
struct ScriptRow
{
  double first;
  int count;
  double every;
  InputKind kind;
  int dx;
  int dy;
};

// Rests of 2 s and more before each drag and key let a viewer that keeps up
// finish the space presses first. t, a drag in the top view and t again
// bring the camera back to the start view every cycle.
constexpr ScriptRow cycle[] = {
  { 0.5, 8, 1.0, InputKind::Space, 0, 0 },        // once a second
  { 8.0, 24, 1.0 / 3, InputKind::Space, 0, 0 },   // a burst: three a second for 8 s
  { 18.0, 1, 0, InputKind::Drag, 240, 0 },        // turn, after a 2 s rest
  { 21.0, 1, 0, InputKind::KeyM, 0, 0 },          // figures panel
  { 23.0, 1, 0, InputKind::KeyM, 0, 0 },          // ... and away
  { 24.0, 1, 0, InputKind::KeyT, 0, 0 },          // top view
  { 25.5, 1, 0, InputKind::Drag, 0, -200 },       // turn the top view
  { 27.5, 1, 0, InputKind::KeyT, 0, 0 },          // back to the start camera
  { 28.5, 1, 0, InputKind::KeyH, 0, 0 },          // help panel
  { 29.5, 1, 0, InputKind::KeyH, 0, 0 },          // ... and away
};

constexpr struct
{
  InputKind kind;
  const char* name;
} names[] = {
  { InputKind::Space, "space" },
  { InputKind::Drag, "drag" },
  { InputKind::KeyM, "m" },
  { InputKind::KeyT, "t" },
  { InputKind::KeyH, "h" },
};
}

std::vector<ScriptedInput> cycleInputs(int index)
{
  std::vector<ScriptedInput> inputs;
  const double start = index * cycleSeconds;
  for (const ScriptRow& row : cycle)
  {
    for (int i = 0; i < row.count; ++i)
    {
      inputs.push_back({ start + row.first + i * row.every, row.kind, row.dx, row.dy });
    }
  }
  return inputs;
}

const char* inputName(InputKind kind)
{
  for (const auto& entry : names)
  {
    if (entry.kind == kind)
    {
      return entry.name;
    }
  }
  return "?";
}

std::string describeScript()
{
  return "every 30 s from the window's appearance: space once a second for 8 s, then three "
         "a second for 8 s;\n          a 2 s rest; a left drag of 1 s; m, m, t, a drag, t, h, "
         "h at 21, 23, 24, 25.5, 27.5, 28.5, 29.5 s;\n          the pointer outside the "
         "window but for the drags";
}
}
