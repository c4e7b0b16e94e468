#ifndef PEXORA_SIDE_BY_SIDE_H
#define PEXORA_SIDE_BY_SIDE_H

#include "CameraLink.h"
#include "Scene.h"
#include "ViewerDataset.h"
#include "WindowViews.h"

#include <memory>
#include <vector>

namespace pexora
{
// Several datasets side by side in one window (ViewGrid.h), for comparing
// animals. Each view is a Scene of its own dataset: its models, read by its
// own loader, labels, legend, display-mode cycler, level of detail and top
// view, in its own renderer; its window and interactor are the window's.
// The views share one camera until l unlinks them (CameraLink); one
// middle-button press or space steps every view's mode and prints one
// "Stats:" line; the resting pointer names the model under it in any view.
// m and x show the figures and save the page of the view under the pointer;
// a view's figures are computed when m first asks for them. The barrel maps
// (b) are not there, and the help panel does not list them.
class SideBySide : public WindowViews
{
public:
  std::vector<Scene> views;
  vtkSmartPointer<vtkRenderWindow> window;
  vtkSmartPointer<vtkRenderWindowInteractor> interactor;
  vtkSmartPointer<vtkInteractorStyleTrackballCamera> style;
  // Over the whole window: the help panel and its hint.
  vtkSmartPointer<vtkRenderer> overlay;
  // Each view's dataset named at its top.
  std::vector<vtkSmartPointer<vtkTextActor>> names;
  // The grid's cells without a view, drawn blank.
  std::vector<vtkSmartPointer<vtkRenderer>> blanks;
  // The window's keys.
  vtkSmartPointer<Desk> desk;
  CameraLink cameras;
  // The window was asked to close while the files were read.
  bool quitWhileLoading = false;

  void toggleTopViews() override;
  void toggleLink() override;
  void resetCameras() override;
  void toggleFigures(int x, int y) override;
  void hideFigures() override;
  void savePage(int x, int y) override;

private:
  // The views whose figures m has asked for.
  std::vector<bool> FiguresAsked;
};

// Reads every dataset's models, each through its own loader, and builds the
// window: as buildScene() does for one (Scene.h), "Read File:" lines and all,
// dataset after dataset. Two to four datasets.
std::unique_ptr<SideBySide> buildSideBySide(
  const std::vector<ViewerDataset>& shown, WindowOpening opening = WindowOpening::AfterLoading);

// Renders the first frame; then the loaders' workers make the decimated
// copies.
void showFirstFrame(SideBySide& window);

// The viewer's window of several datasets, from its opening to its close;
// returns the exit status.
int runSideBySide(const std::vector<ViewerDataset>& shown);
}

#endif
