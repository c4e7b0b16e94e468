/*
 * Adds the movie options to a command line and writes the movie they ask for. writeMovie first
 * checks what can fail cheaply (frame count, ffmpeg, display, target folder), then enters the
 * dataset's folder, builds the scene there and has recordTurntable film it. Scene and folder are
 * given up before the outcome is judged: a signal is raised again, a failure is reported, and a
 * saved movie is announced on standard output. A bad frame count returns 2, other failures 1.
 */
#include "MovieCommand.h"

#include "DisplayCheck.h"
#include "FfmpegPipe.h"

#include <vtkMapper.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

// H.264 in 4:2:0 halves the colour planes: both sides must be even.
const CLI::Validator evenSize(
  [](std::string& text) -> std::string {
    // An empty string means the value passed: 800 gives one, 801 gives the message. Text that is
    // not a number reads as 0 and passes here, which leaves it to the Range check joined to this
    // one.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value % 2 == 0 ? std::string() : "the movie's size must be even, not " + text;
  },
  "EVEN");

// The scene reads its dataset from the working folder, as the viewer does;
// the tool's own working folder comes back afterwards.
class WorkingFolder
{
public:
  // The old folder is opened in the initializer, so before chdir runs. O_CLOEXEC keeps the
  // descriptor out of programs started while this object lives.
  explicit WorkingFolder(const std::string& folder)
    : Previous(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
  {
    this->Entered = chdir(folder.c_str()) == 0;
  }
  ~WorkingFolder()
  {
    if (this->Previous >= 0)
    {
      if (fchdir(this->Previous) != 0)
      {
        std::cerr << "PexoraExport: cannot go back to the working folder: " << std::strerror(errno)
                  << std::endl;
      }
      close(this->Previous);
    }
  }
  // A copy would go back and close the same descriptor a second time.
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  // Both parts count: without a handle on the old folder there would be no way back.
  bool entered() const { return this->Entered && this->Previous >= 0; }

private:
  int Previous;
  bool Entered = false;
};

// The viewer's scene without the viewer's console lines ("Read File:"):
// standard output is the tool's own. Problems still reach standard error.
Scene buildQuietScene(const Dataset& dataset)
{
  std::ostringstream unused;
  std::streambuf* console = std::cout.rdbuf(unused.rdbuf());
  Scene scene = buildScene(dataset, ".");
  // The console's buffer must be back before unused is destroyed, or std::cout would keep writing
  // to a dead one.
  std::cout.rdbuf(console);
  return scene;
}

// Takes a model as read when its actor has a mapper with input data; a scene without models
// passes.
bool everyModelRead(const Scene& scene)
{
  for (vtkActor* model : scene.models)
  {
    if (!model->GetMapper() || !model->GetMapper()->GetInput())
    {
      return false;
    }
  }
  return true;
}
}

// CLI11 keeps references to request's members and fills them while parsing, so request has to live
// until parsing is done.
void addMovieOptions(CLI::App& app, MovieRequest& request)
{
  MovieSettings& settings = request.settings;
  app.add_option("--movie", request.file,
    "write a movie (H.264, MP4) of the scene turning once around the field's vertical axis to this file");
  app.add_option("--seconds", settings.seconds, "the movie's length in seconds")
    ->check(CLI::PositiveNumber)
    ->default_val(8);
  app.add_option("--fps", settings.framesPerSecond, "the movie's frames per second")
    ->check(CLI::Range(1, 120))
    ->default_val(30);
  app.add_option("--size", settings.size, "the movie's width and height in pixels, even")
    ->check(CLI::Range(16, 4096) & evenSize)
    ->default_val(800);
}

int writeMovie(const std::string& folder, const Dataset& dataset, const MovieRequest& request, int mode)
{
  const std::string& file = request.file;
  MovieSettings settings = request.settings;
  settings.mode = mode;
  // Seconds and rate can each pass their own check and still make no frame together.
  if (movieFrames(settings) < 1)
  {
    std::cerr << "PexoraExport: --seconds " << settings.seconds << " at --fps " << settings.framesPerSecond
              << " makes no frame" << std::endl;
    return 2;
  }
  const std::string ffmpeg = findOnPath("ffmpeg");
  if (ffmpeg.empty())
  {
    std::cerr << "Cannot write " << file << ": no ffmpeg on PATH to encode it (install Debian's ffmpeg)"
              << std::endl;
    return 1;
  }
  if (!displayAvailable())
  {
    std::cerr << "Cannot write " << file << ": no X server to render on (" << displayProblem()
              << "); VTK needs one even offscreen: run it under xvfb-run -a" << std::endl;
    return 1;
  }
  // Before the files are read: a movie that cannot be written is said at once.
  const fs::path target = fs::absolute(file);
  // The target was made absolute while the tool's own folder is current; a relative path would
  // later be taken from the dataset's folder. Creating a file in a folder takes both write and
  // search permission, hence the two flags.
  const fs::path targetFolder = target.parent_path();
  if (access(targetFolder.c_str(), W_OK | X_OK) != 0)
  {
    std::cerr << "Cannot write " << file << ": " << std::strerror(errno) << std::endl;
    return 1;
  }

  // Declared outside the block below, whose end destroys the scene first and then lets
  // WorkingFolder go back.
  MovieOutcome outcome;
  bool allRead = false;
  {
    WorkingFolder working(folder);
    if (!working.entered())
    {
      std::cerr << "Cannot export " << folder << ": " << std::strerror(errno) << std::endl;
      return 1;
    }
    Scene scene = buildQuietScene(dataset);
    allRead = everyModelRead(scene);
    scene.window->SetOffScreenRendering(1);
    showFirstFrame(scene);
    outcome = recordTurntable(scene, settings, ffmpeg, target, isatty(STDERR_FILENO) == 1);
  }
  // This waits for the block's end because raise does not unwind the stack: destructors still due
  // would not run.
  if (outcome.signal)
  {
    // Cleaned up: the program ends as the signal would have ended it.
    signal(outcome.signal, SIG_DFL);
    raise(outcome.signal);
  }
  if (!outcome.saved)
  {
    std::cerr << outcome.messages;
    std::cerr << "Cannot write " << file << ": " << outcome.problem << std::endl;
    return 1;
  }
  std::cout << "Saved movie:" << file << std::endl;
  // The movie is kept even when a model was missing from it, but the exit code tells a script so.
  return allRead ? 0 : 1;
}
}
