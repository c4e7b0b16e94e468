#include "TurntableMovie.h"

#include "FfmpegPipe.h"
#include "WholeFile.h"

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkImageResize.h>
#include <vtkNew.h>
#include <vtkTextActor.h>
#include <vtkTransform.h>
#include <vtkWindowToImageFilter.h>

#include <signal.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

volatile sig_atomic_t caughtSignal = 0;

void onSignal(int number)
{
  caughtSignal = number;
}

// While a movie is written: an interrupt or a termination request is noted,
// and ends the work between two frames or in a blocked write, so that the
// temporary file can be removed; a write to an ffmpeg that died is an error
// rather than a signal.
class InterruptGuard
{
public:
  InterruptGuard()
  {
    caughtSignal = 0;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked write returns
    sigaction(SIGINT, &action, &this->Interrupt);
    sigaction(SIGTERM, &action, &this->Terminate);
    struct sigaction ignore;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &this->Pipe);
  }
  ~InterruptGuard()
  {
    sigaction(SIGINT, &this->Interrupt, nullptr);
    sigaction(SIGTERM, &this->Terminate, nullptr);
    sigaction(SIGPIPE, &this->Pipe, nullptr);
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
  struct sigaction Interrupt;
  struct sigaction Terminate;
  struct sigaction Pipe;
};

// The window's frame as the viewer shows it, scaled to the movie's size as
// PexoraSnapshot scales its pictures: rows bottom first, RGB.
class FrameGrabber
{
public:
  FrameGrabber(vtkRenderWindow* window, int size)
  {
    this->Grabber->SetInput(window);
    this->Grabber->ReadFrontBufferOff();
    this->Grabber->ShouldRerenderOff();
    this->Grabber->SetInputBufferTypeToRGB();
    this->Resize->SetInputConnection(this->Grabber->GetOutputPort());
    this->Resize->SetOutputDimensions(size, size, 1);
  }

  vtkImageData* grab()
  {
    this->Grabber->Modified();
    this->Resize->Update();
    return this->Resize->GetOutput();
  }

private:
  vtkNew<vtkWindowToImageFilter> Grabber;
  vtkNew<vtkImageResize> Resize;
};

// Renders the frames into the encoder until all are in, the encoder stops
// reading or a signal comes; the camera is back at the start afterwards.
void feedFrames(Scene& scene, int size, int frames, FfmpegPipe& encoder, bool progress)
{
  vtkRenderer* renderer = scene.renderer;
  vtkCamera* camera = renderer->GetActiveCamera();
  const CameraStart start = cameraStart(camera);
  FrameGrabber grabber(scene.window, size);
  const std::size_t frameBytes = static_cast<std::size_t>(size) * size * 3;
  bool fed = true;
  for (int i = 0; i < frames && fed && !caughtSignal; ++i)
  {
    turnCamera(camera, start, i, frames);
    // As the viewer's rotation does: the clipping range follows the camera.
    renderer->ResetCameraClippingRange();
    scene.window->Render();
    vtkImageData* frame = grabber.grab();
    fed = encoder.write(static_cast<const unsigned char*>(frame->GetScalarPointer()), frameBytes);
    if (progress)
    {
      std::cerr << "\rframe " << i + 1 << " of " << frames << std::flush;
    }
  }
  if (progress)
  {
    std::cerr << std::endl;
  }
  turnCamera(camera, start, 0, frames);
  renderer->ResetCameraClippingRange();
}
}

int movieFrames(const MovieSettings& settings)
{
  return static_cast<int>(std::lround(settings.seconds * settings.framesPerSecond));
}

CameraStart cameraStart(vtkCamera* camera)
{
  CameraStart start;
  camera->GetPosition(start.position);
  camera->GetFocalPoint(start.focalPoint);
  camera->GetViewUp(start.viewUp);
  return start;
}

void turnCamera(vtkCamera* camera, const CameraStart& start, int index, int count)
{
  const double degrees = 360.0 * index / count;
  const double* focus = start.focalPoint;
  vtkNew<vtkTransform> turn;
  turn->Translate(focus[0], focus[1], focus[2]);
  turn->RotateWXYZ(degrees, start.viewUp[0], start.viewUp[1], start.viewUp[2]);
  turn->Translate(-focus[0], -focus[1], -focus[2]);
  double position[3];
  turn->TransformPoint(start.position, position);
  camera->SetFocalPoint(focus[0], focus[1], focus[2]);
  camera->SetPosition(position);
  camera->SetViewUp(start.viewUp[0], start.viewUp[1], start.viewUp[2]);
}

void showDisplayMode(Scene& scene, int mode)
{
  // The cycler prints the viewer's "Stats:" line; here standard output is
  // the tool's own.
  std::ostringstream unused;
  std::streambuf* console = std::cout.rdbuf(unused.rdbuf());
  while (scene.displayModeCycler->modeIndex != mode)
  {
    scene.displayModeCycler->advance();
  }
  std::cout.rdbuf(console);
}

MovieOutcome recordTurntable(Scene& scene, const MovieSettings& settings, const std::string& ffmpeg,
  const fs::path& target, bool progress)
{
  MovieOutcome outcome;
  const int frames = movieFrames(settings);
  InterruptGuard guard;
  // A movie is for sharing, whatever the umask; ffmpeg takes the format
  // from the temporary's ending.
  WholeFile file = WholeFile::newName(target.string(), FileMode::exactly(0644), ".mp4");
  if (!file.problem().empty())
  {
    outcome.problem = file.problem();
    return outcome;
  }

  // Declared after the file: ffmpeg has stopped before the temporary is
  // removed.
  FfmpegPipe encoder;
  if (!encoder.start({ ffmpeg, settings.size, settings.size, settings.framesPerSecond, file.temporary() },
        outcome.problem))
  {
    return outcome;
  }

  showDisplayMode(scene, settings.mode);
  // No key works in a movie: its frames leave out the viewer's "h: help".
  vtkTextActor* hint = scene.desk->help.hint();
  const int hintShown = hint->GetVisibility();
  hint->VisibilityOff();
  feedFrames(scene, settings.size, frames, encoder, progress);
  hint->SetVisibility(hintShown);

  // A signal may also come while ffmpeg finishes.
  bool encoded = !caughtSignal && encoder.finish(outcome.problem, outcome.messages);
  if (caughtSignal)
  {
    encoder.stop();
    outcome.signal = caughtSignal;
    outcome.problem = caughtSignal == SIGINT ? "interrupted" : "terminated";
    encoded = false;
  }
  if (encoded && !file.commit())
  {
    outcome.problem = file.problem();
    encoded = false;
  }
  if (!encoded)
  {
    return outcome;
  }
  outcome.saved = true;
  return outcome;
}
}
