/*
 * Turns a loader's reports into a line of text in the window. After follow, each report reaches
 * show, which drops those that come too early or with every file in, and otherwise updates the
 * line and renders.
 */
#include "LoadingProgress.h"

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextProperty.h>

#include <cstdio>

namespace pexora
{
namespace
{
// Below the mode label (display position 550, 50, font size 10), in its size
// and a softer black: it is about the program, not the data.
constexpr int position[2] = { 550, 32 };
constexpr int fontSize = 10;
constexpr double grey = 0.25;

std::string megabytes(std::uintmax_t bytes, bool fraction)
{
  char text[32];
  std::snprintf(text, sizeof text, fraction ? "%.1f" : "%.0f", static_cast<double>(bytes) / 1e6);
  return text;
}
}

std::string progressText(const LoadProgress& progress)
{
  // The total alone picks the format, so both numbers have the same decimals: 1200000 of 9500000
  // bytes reads "1.2 of 9.5 MB", while the same bytes of 10000000 read "1 of 10 MB".
  const bool fraction = progress.bytesTotal < 10000000;
  return "reading " + std::to_string(progress.filesDone) + " of " +
    std::to_string(progress.filesTotal) + " files, " + megabytes(progress.bytesDone, fraction) +
    " of " + megabytes(progress.bytesTotal, fraction) + " MB";
}

LoadingProgress::LoadingProgress(vtkRenderer* renderer, vtkRenderWindow* window)
  : Renderer(renderer)
  , Window(window)
  , Opened(std::chrono::steady_clock::now())
{
  this->Line->SetDisplayPosition(position[0], position[1]);
  this->Line->GetTextProperty()->SetFontSize(fontSize);
  this->Line->GetTextProperty()->SetColor(grey, grey, grey);
}

LoadingProgress::~LoadingProgress()
{
  // The callback given in follow holds a bare pointer to this object, so an empty one takes its
  // place before the object goes.
  if (this->Loader)
  {
    this->Loader->reportProgress({}, interval);
  }
  this->Renderer->RemoveActor2D(this->Line);
}

void LoadingProgress::follow(ModelLoader& loader)
{
  this->Loader = &loader;
  loader.reportProgress([this](const LoadProgress& progress) { this->show(progress); }, interval);
}

void LoadingProgress::show(const LoadProgress& progress)
{
  if (progress.filesDone == progress.filesTotal ||
    std::chrono::steady_clock::now() - this->Opened < delay)
  {
    return;
  }
  this->Line->SetInput(progressText(progress).c_str());
  // The line joins the renderer with the first report that is shown, so a quick load never adds
  // it.
  if (!this->Renderer->HasViewProp(this->Line))
  {
    this->Renderer->AddActor2D(this->Line);
  }
  this->Window->Render();
  if (this->frameShown)
  {
    this->frameShown(this->Window);
  }
}
}
