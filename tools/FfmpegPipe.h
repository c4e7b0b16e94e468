#ifndef PEXORA_FFMPEG_PIPE_H
#define PEXORA_FFMPEG_PIPE_H

// The H.264 encoder as a child process: Debian's ffmpeg, started without a
// shell, fed raw RGB frames through a pipe.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace pexora
{
// The program's full path from PATH, as a shell would find it; empty when
// there is none.
std::string findOnPath(const std::string& program);

struct EncoderSettings
{
  std::string program; // the ffmpeg to run, a full path
  int width = 0;       // even, for yuv420p
  int height = 0;
  int framesPerSecond = 30;
  std::string output; // an .mp4 file, written whole by ffmpeg
};

// One ffmpeg process. Frames go in bottom row first, as OpenGL reads them;
// ffmpeg turns them upright. Its own messages are kept aside and handed on
// only when it fails.
class FfmpegPipe
{
public:
  FfmpegPipe() = default;
  ~FfmpegPipe(); // stops a process still running
  FfmpegPipe(const FfmpegPipe&) = delete;
  FfmpegPipe& operator=(const FfmpegPipe&) = delete;

  // Starts ffmpeg; false with `problem` set when it could not start.
  bool start(const EncoderSettings& settings, std::string& problem);
  // Writes one frame of width*height*3 bytes; false once ffmpeg stopped
  // reading (it died, or a signal interrupted the write).
  bool write(const unsigned char* rgb, std::size_t bytes);
  // Ends the input and waits for ffmpeg; true when it exited 0. Otherwise
  // `problem` says how it ended and `messages` holds what it wrote on its
  // standard error.
  bool finish(std::string& problem, std::string& messages);
  // Stops ffmpeg at once and waits for it.
  void stop();

private:
  pid_t Child = -1;
  int Input = -1;    // the write end of ffmpeg's standard input
  int Messages = -1; // ffmpeg's standard error, an anonymous file
};
}

#endif
