#ifndef PEXORA_WINDOW_LAYOUT_H
#define PEXORA_WINDOW_LAYOUT_H

// The viewer's window and what it shows in window coordinates, whatever the
// dataset: its size and title and the credit.

namespace pexora
{
constexpr const char* creditText =
  "Pexora\n"
  "by the Pexora developers\n"
  "(c) the Pexora developers and their institute";
constexpr int creditPosition[2] = { 90, 50 };
constexpr int creditFontSize = 60;

constexpr int windowSize[2] = { 800, 800 };
constexpr const char* windowName = "Pexora";
}

#endif
