#include "CaseName.h"
#include "FfmpegPipe.h"
#include "FrameCapture.h"
#include "OffscreenViewer.h"
#include "TestPaths.h"
#include "TurntableMovie.h"

#include <vtkCamera.h>
#include <vtkNew.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using pexora::test::Frame;

// The viewer's start camera stands 5000 um along +x from its focal point,
// z up; the turn is counter-clockwise seen from above.
constexpr double focalPoint[3] = { 0, 0, -1100 };
struct TurnCase
{
  const char* name;
  int index;
  int count;
  double position[3];
};
PEXORA_CASE_NAMED_BY(TurnCase, name);

const TurnCase turnCases[] = {
  { "first_frame_is_the_start", 0, 240, { 5000, 0, -1100 } },
  { "quarter", 60, 240, { 0, 5000, -1100 } },
  { "half_is_the_opposite_side", 120, 240, { -5000, 0, -1100 } },
  { "three_quarters", 180, 240, { 0, -5000, -1100 } },
  { "last_frame_is_one_step_before_the_start", 239, 240,
    { 5000 * std::cos(2 * M_PI / 240), -5000 * std::sin(2 * M_PI / 240), -1100 } },
  { "a_whole_turn_is_the_start_again", 7, 7, { 5000, 0, -1100 } },
};

class Turn : public testing::TestWithParam<TurnCase>
{
};

TEST_P(Turn, PutsTheCameraWhereItsFrameNumberSays)
{
  const TurnCase& c = GetParam();
  vtkNew<vtkCamera> camera;
  camera->SetFocalPoint(focalPoint[0], focalPoint[1], focalPoint[2]);
  camera->SetPosition(5000, 0, -1100);
  camera->SetViewUp(0, 0, 1);
  const pexora::CameraStart start = pexora::cameraStart(camera);
  // From anywhere: the frame's place does not depend on the frame before.
  pexora::turnCamera(camera, start, 13, 17);
  pexora::turnCamera(camera, start, c.index, c.count);
  const double* position = camera->GetPosition();
  for (int axis = 0; axis < 3; ++axis)
  {
    EXPECT_NEAR(position[axis], c.position[axis], 1e-6) << "axis " << axis;
    EXPECT_NEAR(camera->GetFocalPoint()[axis], focalPoint[axis], 1e-9);
    EXPECT_NEAR(camera->GetViewUp()[axis], axis == 2 ? 1 : 0, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, Turn, testing::ValuesIn(turnCases),
  [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Works in the small dataset's folder, as the viewer does in its own.
struct SmallDataset
{
  SmallDataset() { fs::current_path(pexora::test::smallDatasetDir); }
  ~SmallDataset() { fs::current_path(this->previous); }
  fs::path previous = fs::current_path();
};

// The small dataset's scene, offscreen, for a movie of it written into a
// scratch home; the test needs Debian's ffmpeg.
class MovieOfTheScene : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(this->ffmpeg.empty()) << "the test needs Debian's ffmpeg";
    this->scene.window->SetOffScreenRendering(1);
  }

  const std::string ffmpeg = pexora::findOnPath("ffmpeg");
  pexora::test::ScratchHome home;
  SmallDataset dataset;
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
};

// Every frame of a movie as ffmpeg decodes it: RGB, top row first.
std::vector<std::vector<unsigned char>> decodedFrames(const fs::path& movie, int size)
{
  const std::string command =
    "ffmpeg -nostdin -v error -i '" + movie.string() + "' -f rawvideo -pix_fmt rgb24 -";
  std::FILE* decoder = popen(command.c_str(), "r");
  std::vector<std::vector<unsigned char>> frames;
  if (!decoder)
  {
    return frames;
  }
  std::vector<unsigned char> frame(static_cast<std::size_t>(size) * size * 3);
  while (std::fread(frame.data(), 1, frame.size(), decoder) == frame.size())
  {
    frames.push_back(frame);
  }
  pclose(decoder);
  return frames;
}

// The share of pixels whose largest channel difference exceeds 32 levels
// (see movie_process.py for the measurements behind the figure).
double differingShare(const std::vector<unsigned char>& decoded, const Frame& rendered)
{
  const int size = rendered.width();
  int differing = 0;
  for (int row = 0; row < size; ++row)
  {
    for (int x = 0; x < size; ++x)
    {
      const unsigned char* d = &decoded[(static_cast<std::size_t>(row) * size + x) * 3];
      const pexora::test::Rgb r = rendered.pixel(x, size - 1 - row);
      const double most = std::max({ std::abs(d[0] - r.r * 255), std::abs(d[1] - r.g * 255),
        std::abs(d[2] - r.b * 255) });
      differing += most > 32 ? 1 : 0;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(size) * size);
}

// The dark grey pixels of the "h: help" corner (the top left 100 by 30
// pixels of an 800-pixel frame, where the start camera shows no model):
// decoded rows top first, rendered rows bottom first.
int hintPixels(const std::vector<unsigned char>& decoded, int size)
{
  int dark = 0;
  for (int row = 0; row < 30; ++row)
  {
    for (int x = 0; x < 100; ++x)
    {
      const unsigned char* d = &decoded[(static_cast<std::size_t>(row) * size + x) * 3];
      dark += std::max({ d[0], d[1], d[2] }) < 160 ? 1 : 0;
    }
  }
  return dark;
}

int hintPixels(const Frame& rendered)
{
  int dark = 0;
  for (int row = 0; row < 30; ++row)
  {
    for (int x = 0; x < 100; ++x)
    {
      const pexora::test::Rgb p = rendered.pixel(x, rendered.height() - 1 - row);
      dark += std::max({ p.r, p.g, p.b }) < 160.0 / 255 ? 1 : 0;
    }
  }
  return dark;
}

// No key works in a movie: its frames leave out "h: help", which the
// window shows again afterwards.
TEST_F(MovieOfTheScene, FramesLeaveOutTheHelpHint)
{
  const fs::path movie = home.path() / "hint.mp4";
  pexora::showFirstFrame(scene);
  ASSERT_GT(hintPixels(Frame(scene.window)), 50) << "the window shows its hint";

  pexora::MovieSettings settings;
  settings.seconds = 0.25;
  settings.framesPerSecond = 4;
  settings.size = 800;
  const pexora::MovieOutcome outcome = pexora::recordTurntable(scene, settings, ffmpeg, movie, false);
  ASSERT_TRUE(outcome.saved) << outcome.problem << " " << outcome.messages;
  const std::vector<std::vector<unsigned char>> frames = decodedFrames(movie, settings.size);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(hintPixels(frames[0], settings.size), 0);

  scene.window->Render();
  EXPECT_GT(hintPixels(Frame(scene.window)), 50) << "the window shows its hint again";
}

// Each frame of a four-frame loop, decoded from the movie, against the scene
// rendered from the camera placed there by hand: it matches the place of its
// own frame number and no other's. The opposite side is a real render, not a
// mirror image: the perspective and the texts differ from a mirrored frame.
// Measured: 0.10% to 0.17% of the pixels past 32 levels against its own
// side, 20% to 23% against any other.
TEST_F(MovieOfTheScene, EachFrameShowsTheSceneFromItsOwnSide)
{
  const fs::path movie = home.path() / "turn.mp4";
  pexora::showDisplayMode(scene, 3);
  pexora::showFirstFrame(scene);

  pexora::MovieSettings settings;
  settings.seconds = 1;
  settings.framesPerSecond = 4;
  settings.size = 800; // the window's own size: the frames are not scaled
  const pexora::MovieOutcome outcome = pexora::recordTurntable(scene, settings, ffmpeg, movie, false);
  ASSERT_TRUE(outcome.saved) << outcome.problem << " " << outcome.messages;
  const std::vector<std::vector<unsigned char>> frames = decodedFrames(movie, settings.size);
  ASSERT_EQ(frames.size(), 4u);

  const double sides[4][3] = { { 5000, 0, -1100 }, { 0, 5000, -1100 }, { -5000, 0, -1100 },
    { 0, -5000, -1100 } };
  vtkCamera* camera = scene.renderer->GetActiveCamera();
  EXPECT_NEAR(camera->GetPosition()[0], 5000, 1e-6) << "the camera is back at the start";
  for (int side = 0; side < 4; ++side)
  {
    camera->SetFocalPoint(focalPoint[0], focalPoint[1], focalPoint[2]);
    camera->SetPosition(sides[side][0], sides[side][1], sides[side][2]);
    camera->SetViewUp(0, 0, 1);
    scene.renderer->ResetCameraClippingRange();
    scene.window->Render();
    const Frame rendered(scene.window);
    ASSERT_EQ(rendered.width(), settings.size);
    for (int index = 0; index < 4; ++index)
    {
      const double share = differingShare(frames[index], rendered);
      if (index == side)
      {
        EXPECT_LT(share, 0.01) << "frame " << index << " against the camera at side " << side;
      }
      else
      {
        EXPECT_GT(share, 0.04) << "frame " << index << " against the camera at side " << side;
      }
    }
  }
}
}
