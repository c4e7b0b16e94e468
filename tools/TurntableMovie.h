#ifndef PEXORA_TURNTABLE_MOVIE_H
#define PEXORA_TURNTABLE_MOVIE_H

// A movie of the viewer's scene turning once around the field's vertical
// axis, from the start camera, as a seamless loop: frame i of N is seen from
// 360*i/N degrees, so the last frame leads back into the first.

#include "Scene.h"

#include <filesystem>
#include <string>

class vtkCamera;

namespace pexora
{
struct MovieSettings
{
  double seconds = 8;
  int framesPerSecond = 30;
  int size = 800; // square frames of this many pixels a side, even
  int mode = 3;   // the display mode, as stepped to in the viewer
};

// The number of frames: the length rounded to whole frames.
int movieFrames(const MovieSettings& settings);

// Where the start camera stands. The turn is about its view-up through its
// focal point.
struct CameraStart
{
  double position[3];
  double focalPoint[3];
  double viewUp[3];
};
CameraStart cameraStart(vtkCamera* camera);

// Puts the camera where frame `index` of `count` sees the scene from,
// computed from the start and the frame's number alone.
void turnCamera(vtkCamera* camera, const CameraStart& start, int index, int count);

// Steps the scene to the display mode as the viewer's middle button does,
// without the viewer's console line.
void showDisplayMode(Scene& scene, int mode);

struct MovieOutcome
{
  bool saved = false;
  int signal = 0;       // the SIGINT or SIGTERM that stopped it, else 0
  std::string problem;  // why it was not saved
  std::string messages; // ffmpeg's own, when it failed
};

// Renders every frame at full quality (still frames, depth-peeled) offscreen,
// from a scene after its first frame, in the settings' display mode, and
// encodes them with the ffmpeg at
// `ffmpeg` into a temporary file beside `target`, renamed to it once ffmpeg
// succeeded. A failure or an interrupt leaves no file. With `progress`,
// "frame n of N" on standard error, rewritten in place.
MovieOutcome recordTurntable(Scene& scene, const MovieSettings& settings, const std::string& ffmpeg,
  const std::filesystem::path& target, bool progress);
}

#endif
