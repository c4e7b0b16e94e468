#ifndef PEXORA_OFFSCREEN_VIEWER_H
#define PEXORA_OFFSCREEN_VIEWER_H

#include "ConsoleCapture.h"
#include "EventPlayback.h"
#include "Scene.h"
#include "ScratchFolder.h"

#include <vtkCallbackCommand.h>
#include <vtkRenderWindowInteractor.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace pexora::test
{
// Points HOME and XDG_CACHE_HOME at a fresh folder while it lives, so that
// nothing a test does lands in the real home.
class ScratchHome
{
public:
  ScratchHome()
    : Path(std::filesystem::temp_directory_path() / ("pexora-home-" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(this->Path);
    for (const char* name : { "HOME", "XDG_CACHE_HOME" })
    {
      const char* value = std::getenv(name);
      this->Saved.push_back({ name, value ? std::optional<std::string>(value) : std::nullopt });
    }
    setenv("HOME", this->Path.c_str(), 1);
    setenv("XDG_CACHE_HOME", (this->Path / ".cache").c_str(), 1);
  }
  ~ScratchHome()
  {
    for (const auto& [name, value] : this->Saved)
    {
      if (value)
      {
        setenv(name, value->c_str(), 1);
      }
      else
      {
        unsetenv(name);
      }
    }
    std::filesystem::remove_all(this->Path);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  const std::filesystem::path& path() const { return this->Path; }

private:
  std::filesystem::path Path;
  std::vector<std::pair<const char*, std::optional<std::string>>> Saved;
};

// The viewer's scene, offscreen, after its first frame: on the reference data,
// or started from an empty folder, where it loads in no time and still has
// its cycler, volumes' properties and camera.
class OffscreenViewer
{
public:
  explicit OffscreenViewer(bool withData = true)
  {
    std::unique_ptr<ScratchFolder> emptyFolder;
    if (!withData)
    {
      emptyFolder = std::make_unique<ScratchFolder>();
    }
    this->scene = pexora::buildScene(pexora::builtInDataset(), ".");
    this->scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(this->scene);
  }

  // On a dataset's models, from their files within the working folder.
  explicit OffscreenViewer(const pexora::Dataset& dataset)
  {
    this->scene = pexora::buildScene(dataset, ".");
    this->scene.window->SetOffScreenRendering(1);
    pexora::showFirstFrame(this->scene);
  }

  // Plays the events into the real interactor and returns what they printed.
  std::vector<std::string> play(const std::string& events)
  {
    ConsoleCapture console;
    pexora::playEvents(this->scene.interactor, events);
    return console.lines();
  }

  ScratchHome home;
  ConsoleCapture loading;
  pexora::Scene scene;
};

// One key as the X interactor delivers it: press, character, release.
inline std::string key(const std::string& keySym, int keyCode)
{
  const std::string fields = " 400 400 0 " + std::to_string(keyCode) + " 1 " + keySym + "\n";
  return "KeyPressEvent" + fields + "CharEvent" + fields + "KeyReleaseEvent" + fields;
}

// Runs the interactor's event loop, timers and all, until the panel has its
// figures or a minute has passed. Once a process: VTK 9.1's X event loop
// crashes when started again after an earlier interactor is gone (ctest runs
// each case in a process of its own).
inline bool waitForFigures(pexora::test::OffscreenViewer& viewer)
{
  struct Waiting
  {
    pexora::Scene* scene;
    std::chrono::steady_clock::time_point deadline;
  };
  Waiting waiting{ &viewer.scene, std::chrono::steady_clock::now() + std::chrono::minutes(1) };
  vtkNew<vtkCallbackCommand> check;
  check->SetClientData(&waiting);
  check->SetCallback([](vtkObject*, unsigned long, void* clientData, void*) {
    const auto* waiting = static_cast<Waiting*>(clientData);
    if (waiting->scene->desk->figures.hasFigures() || std::chrono::steady_clock::now() > waiting->deadline)
    {
      waiting->scene->interactor->TerminateApp();
    }
  });
  vtkRenderWindowInteractor* interactor = viewer.scene.interactor;
  interactor->AddObserver(vtkCommand::TimerEvent, check);
  const int timer = interactor->CreateRepeatingTimer(50);
  interactor->Start();
  interactor->DestroyTimer(timer);
  interactor->RemoveObserver(check);
  return viewer.scene.desk->figures.hasFigures();
}

inline std::string times(int n, const std::string& events)
{
  std::string all;
  for (int i = 0; i < n; ++i)
  {
    all += events;
  }
  return all;
}
}

#endif
