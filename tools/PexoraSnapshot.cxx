// PexoraSnapshot: renders the viewer's scene offscreen, once per display mode,
// and writes one PNG per mode, then one of the top view (top-view.png). The
// modes are stepped through by real middle-button clicks and the top view is
// reached by a real t key, played into the viewer's own interactor, so the
// pictures are what a user of the viewer sees after each click or key.
// Then one picture of each barrel map (map-<figure>.png), reached by b.
// With --icons it writes the program's icon instead, at the sizes of a
// desktop icon theme, in the theme's layout: the models of the top view
// without texts, labels or axes, filling the square.
//
// Usage: PexoraSnapshot [OUTPUT_FOLDER] [--size PIXELS] [--icons THEME_FOLDER]
//                       [--dataset FOLDER_OR_FILE]
// Without --dataset, run it in the folder that holds vrmlData/, like the
// viewer.

#include "DatasetFile.h"
#include "DisplayCheck.h"
#include "EventPlayback.h"
#include "FiguresEntry.h"
#include "GroupPictures.h"
#include "MapFigures.h"
#include "Scene.h"
#include "SharesChart.h"

#include <vtkActor2DCollection.h>
#include <vtkCamera.h>
#include <vtkImageResize.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkWindowToImageFilter.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
void writeFrame(vtkRenderWindow* window, int size, const std::string& path)
{
  vtkNew<vtkWindowToImageFilter> grabber;
  grabber->SetInput(window);
  grabber->ReadFrontBufferOff();
  grabber->ShouldRerenderOff();
  vtkNew<vtkImageResize> resize;
  resize->SetInputConnection(grabber->GetOutputPort());
  resize->SetOutputDimensions(size, size, 1);
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputConnection(resize->GetOutputPort());
  writer->SetFileName(path.c_str());
  writer->Write();
}

const std::string topViewKey = "KeyPressEvent 400 400 0 116 1 t\n"
                               "CharEvent 400 400 0 116 1 t\n"
                               "KeyReleaseEvent 400 400 0 116 1 t\n";

const std::string mapKey = "KeyPressEvent 400 400 0 98 1 b\n"
                           "CharEvent 400 400 0 98 1 b\n"
                           "KeyReleaseEvent 400 400 0 98 1 b\n";

// The figures the maps show, as the viewer's figures panel gets them: kept
// from an earlier run of the viewer, or measured here and kept.
void giveFigures(pexora::Scene& scene)
{
  std::vector<std::string> barrels;
  for (const std::size_t b : pexora::barrelIndices(scene.dataset))
  {
    barrels.push_back(scene.dataset.models[b].name);
  }
  const pexora::FiguresEntry entry(scene.modelFiles);
  pexora::measure::DatasetFigures figures;
  if (!entry.read(figures, barrels))
  {
    const pexora::FiguresWork::Models models = pexora::figuresModels(scene.dataset, scene.models);
    figures = pexora::measure::measureDataset(models.control, models.deprived, models.barrels);
    entry.write(figures);
  }
  scene.desk->figures.showFigures(figures);
}

constexpr int iconSizes[] = { 256, 128, 64, 48, 32, 16 };

// Texts do not read at icon sizes: only the models, as close as they fit.
// One frame, scaled down to each size.
void writeIcons(pexora::Scene& scene, const std::filesystem::path& theme)
{
  pexora::playEvents(scene.interactor, topViewKey);
  // The legend shows its lines again at each frame unless it stops observing.
  scene.renderer->RemoveObserver(scene.desk->legend);
  vtkActor2DCollection* overlays = scene.renderer->GetActors2D();
  overlays->InitTraversal();
  while (vtkActor2D* overlay = overlays->GetNextActor2D())
  {
    overlay->VisibilityOff();
  }
  scene.c1Label->VisibilityOff();
  scene.e3Label->VisibilityOff();
  scene.axesActor->VisibilityOff();
  scene.renderer->ResetCamera();
  scene.renderer->GetActiveCamera()->Zoom(1.3);
  scene.window->Render();
  for (int size : iconSizes)
  {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = theme / square / "apps";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "pexora.png";
    writeFrame(scene.window, size, file.string());
    std::cout << "Wrote " << file.string() << ": icon " << square << std::endl;
  }
}
}

int main(int argc, char* argv[])
{
  std::filesystem::path folder = "snapshots";
  int size = 800;
  std::filesystem::path iconTheme;
  std::string datasetPath = ".";
  std::vector<std::string> groupTables;
  for (int i = 1; i < argc; ++i)
  {
    const std::string argument = argv[i];
    if (argument == "--size" && i + 1 < argc)
    {
      size = std::atoi(argv[++i]);
    }
    else if (argument == "--icons" && i + 1 < argc)
    {
      iconTheme = argv[++i];
    }
    else if (argument == "--dataset" && i + 1 < argc)
    {
      datasetPath = argv[++i];
    }
    else if (argument == "--groups" && i + 1 < argc)
    {
      // Every table up to the next option.
      while (i + 1 < argc && argv[i + 1][0] != '-')
      {
        groupTables.push_back(argv[++i]);
      }
    }
    else if (!argument.empty() && argument[0] != '-')
    {
      folder = argument;
    }
    else
    {
      std::cerr << "Usage: PexoraSnapshot [OUTPUT_FOLDER] [--size PIXELS] [--icons THEME_FOLDER]"
                   " [--dataset FOLDER_OR_FILE] [--groups TABLE.csv...]"
                << std::endl;
      return 2;
    }
  }
  if (size < 16 || size > 4096)
  {
    std::cerr << "PexoraSnapshot: --size must be between 16 and 4096" << std::endl;
    return 2;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraSnapshot: no X server to render on (" << pexora::displayProblem()
              << "); VTK needs one even offscreen: run it under xvfb-run -a" << std::endl;
    return 1;
  }

  if (!groupTables.empty())
  {
    return pexora::writeGroupPictures(groupTables, folder, size);
  }

  // Read before any window opens: a dataset file with a fault is its one line.
  const pexora::DatasetRead read = pexora::readDataset(datasetPath);
  if (!read.dataset)
  {
    std::cerr << read.error << std::endl;
    return 3;
  }
  pexora::Scene scene = pexora::buildScene(*read.dataset, read.folder);
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  if (!iconTheme.empty())
  {
    writeIcons(scene, iconTheme);
    return 0;
  }
  std::filesystem::create_directories(folder);

  for (size_t mode = 0; mode < pexora::displayModes.size(); ++mode)
  {
    if (mode > 0)
    {
      pexora::playEvents(scene.interactor, pexora::middleClickEvents);
      scene.window->Render();
    }
    const std::filesystem::path file = folder / ("mode-" + std::to_string(mode) + ".png");
    writeFrame(scene.window, size, file.string());
    std::cout << "Wrote " << file.string() << ": " << pexora::displayModes[mode].label << std::endl;
  }

  // Back to the start-up mode, then t, as from the viewer's first frame.
  pexora::playEvents(scene.interactor, std::string(pexora::middleClickEvents) + topViewKey);
  scene.window->Render();
  const std::filesystem::path topView = folder / "top-view.png";
  writeFrame(scene.window, size, topView.string());
  std::cout << "Wrote " << topView.string() << ": top view" << std::endl;

  // Back to the start camera, then the barrel maps on b, one per figure.
  pexora::playEvents(scene.interactor, topViewKey);
  giveFigures(scene);
  for (const pexora::MapFigure& figure : pexora::mapFigures)
  {
    pexora::playEvents(scene.interactor, mapKey);
    scene.window->Render();
    const std::filesystem::path file = folder / (std::string("map-") + figure.name + ".png");
    writeFrame(scene.window, size, file.string());
    std::cout << "Wrote " << file.string() << ": map of " << figure.title << std::endl;
  }

  const std::filesystem::path shares = folder / "shares.png";
  if (!pexora::writeSharesChart(
        scene.desk->figures.figuresShown(), scene.dataset, size, size * 5 / 8, shares.string()))
  {
    std::cerr << "PexoraSnapshot: cannot write " << shares.string() << std::endl;
    return 1;
  }
  std::cout << "Wrote " << shares.string() << ": column shares" << std::endl;
  return 0;
}
