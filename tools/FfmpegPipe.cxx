#include "FfmpegPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace pexora
{
namespace
{
bool isProgram(const std::string& path)
{
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The command line of the encoder. The output goes through ffmpeg's file:
// protocol, so that no file name can be read as an option or another
// protocol's URL; the container is named rather than guessed from it.
std::vector<std::string> encoderArguments(const EncoderSettings& settings)
{
  const std::string size = std::to_string(settings.width) + "x" + std::to_string(settings.height);
  return { settings.program, "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "rawvideo",
    "-pix_fmt", "rgb24", "-s", size, "-r", std::to_string(settings.framesPerSecond), "-i", "-", "-vf",
    "vflip", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "18", "-movflags", "+faststart", "-f",
    "mp4", "file:" + settings.output };
}

std::string readAll(int descriptor)
{
  std::string text;
  if (lseek(descriptor, 0, SEEK_SET) != 0)
  {
    return text;
  }
  char buffer[4096];
  ssize_t count;
  while ((count = read(descriptor, buffer, sizeof buffer)) > 0)
  {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

void closeIfOpen(int& descriptor)
{
  if (descriptor >= 0)
  {
    close(descriptor);
    descriptor = -1;
  }
}
}

std::string findOnPath(const std::string& program)
{
  if (program.find('/') != std::string::npos)
  {
    return isProgram(program) ? program : std::string();
  }
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t begin = 0;
  while (begin <= folders.size())
  {
    std::size_t end = folders.find(':', begin);
    if (end == std::string::npos)
    {
      end = folders.size();
    }
    // An empty entry is the current folder, as for the shell.
    const std::string folder = end > begin ? folders.substr(begin, end - begin) : ".";
    const std::string candidate = folder + "/" + program;
    if (isProgram(candidate))
    {
      return candidate;
    }
    begin = end + 1;
  }
  return {};
}

FfmpegPipe::~FfmpegPipe()
{
  this->stop();
}

bool FfmpegPipe::start(const EncoderSettings& settings, std::string& problem)
{
  int input[2];
  if (pipe2(input, O_CLOEXEC) != 0)
  {
    problem = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  this->Messages = memfd_create("pexora-ffmpeg-messages", MFD_CLOEXEC);
  if (this->Messages < 0)
  {
    problem = std::string("cannot keep ffmpeg's messages: ") + std::strerror(errno);
    close(input[0]);
    close(input[1]);
    return false;
  }

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
  // Standard output carries only this program's lines.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, this->Messages, STDERR_FILENO);

  // The child starts with the default handling of the signals this program
  // catches or ignores, in a process group of its own: an interrupt from the
  // terminal reaches this program, which stops ffmpeg itself and removes
  // what it wrote.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(
    &attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<std::string> arguments = encoderArguments(settings);
  std::vector<char*> argv;
  for (std::string& argument : arguments)
  {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  const int failed = posix_spawn(&this->Child, settings.program.c_str(), &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  close(input[0]);
  if (failed != 0)
  {
    this->Child = -1;
    close(input[1]);
    closeIfOpen(this->Messages);
    problem = "cannot start " + settings.program + ": " + std::strerror(failed);
    return false;
  }
  this->Input = input[1];
  return true;
}

bool FfmpegPipe::write(const unsigned char* rgb, std::size_t bytes)
{
  while (bytes > 0)
  {
    const ssize_t written = ::write(this->Input, rgb, bytes);
    if (written < 0)
    {
      // EPIPE: ffmpeg is gone (SIGPIPE is ignored while a movie is written);
      // EINTR: a signal the caller handles.
      return false;
    }
    rgb += written;
    bytes -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FfmpegPipe::finish(std::string& problem, std::string& messages)
{
  closeIfOpen(this->Input);
  int status = 0;
  if (waitpid(this->Child, &status, 0) != this->Child)
  {
    problem = "interrupted while ffmpeg finished";
    return false;
  }
  this->Child = -1;
  const std::string ffmpegSaid = readAll(this->Messages);
  closeIfOpen(this->Messages);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
  {
    return true;
  }
  problem = WIFEXITED(status) ? "ffmpeg failed with status " + std::to_string(WEXITSTATUS(status))
                              : "ffmpeg was ended by signal " + std::to_string(WTERMSIG(status));
  messages = ffmpegSaid;
  return false;
}

void FfmpegPipe::stop()
{
  closeIfOpen(this->Input);
  if (this->Child > 0)
  {
    kill(this->Child, SIGKILL);
    while (waitpid(this->Child, nullptr, 0) < 0 && errno == EINTR)
    {
    }
    this->Child = -1;
  }
  closeIfOpen(this->Messages);
}
}
