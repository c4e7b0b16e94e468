#ifndef PEXORA_KEY_TABLE_H
#define PEXORA_KEY_TABLE_H

class vtkRenderWindowInteractor;

namespace pexora
{
class Desk;

// How the window shows what a key did.
enum class KeyAnswer
{
  None,   // the key shows nothing (a file is written and named on standard output)
  Render, // one frame, in the window's own pace
  AtOnce, // a moving frame at once and the still frame at rest (answerAtOnce)
};

// The windows a row acts and is listed in: the window of one dataset, the
// window of several side by side (SideBySide.h), or both.
enum class KeyViews
{
  Any,
  One,
  Several,
};

// One line of the controls: what the user does and what it does, as the h
// panel lists it. A row with a key is the viewer's own: Desk runs its
// action when the key is pressed, whatever the modifiers. A row without
// one is there for the panel alone: the mouse, the middle button's display
// modes (myEventClass) and the trackball style's own keys.
struct KeyRow
{
  const char* keySym; // as X names the key; null for a row listed only
  const char* input;  // the panel's left column
  const char* effect; // the panel's right column
  void (*act)(Desk& desk, vtkRenderWindowInteractor* interactor);
  KeyAnswer answer;
  // Answered while the files are read too; the others wait for the scene.
  bool whileReading;
  // The style's own character on this key, in either case, never reaches
  // it, in any window.
  bool keptFromStyle;
  KeyViews views;
};

// Whether the row acts and is listed in a window of several views or of one.
bool servesWindow(const KeyRow& row, bool severalViews);

// The rows of a table, for a range-for: a new key is one more row.
struct KeyRows
{
  const KeyRow* first;
  const KeyRow* last;
  const KeyRow* begin() const { return this->first; }
  const KeyRow* end() const { return this->last; }
};

// The README's controls table, in the same order.
extern const KeyRows keyTable;
}

#endif
