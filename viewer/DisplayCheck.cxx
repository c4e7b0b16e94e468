/*
 * Opens one X connection the first time anything here is asked and answers every later question
 * from that stored outcome. connectToServer calls openOnce, which also captures what Xlib prints;
 * when an attempt fails silently, probeDisplaySocket decides between failing at once and trying
 * again. Without PEXORA_HAVE_X11 the problem is always empty and the display null.
 */
#include "DisplayCheck.h"

#ifdef PEXORA_HAVE_X11
#include "ConsoleText.h"
#include "DisplaySocket.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#endif

namespace pexora
{
#ifdef PEXORA_HAVE_X11
namespace
{
// Either display is set or problem says why not, never both.
struct Connection
{
  Display* display = nullptr;
  std::string problem;
};

struct Attempt
{
  Display* display = nullptr;
  std::string serverSaid; // a refusal's reason, as Xlib prints it
};

// Xlib prints a server's refusal on standard error; it is kept for the one
// error line instead of reaching the terminal as it is.
Attempt openOnce(const char* name)
{
  // Text still buffered has to leave before descriptor 2 is switched, or it would be read back as
  // the server's words.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int capture = memfd_create("pexora-xlib-messages", MFD_CLOEXEC);
  if (saved < 0 || capture < 0)
  {
    if (saved >= 0)
    {
      close(saved);
    }
    if (capture >= 0)
    {
      close(capture);
    }
    // Without a capture the connection is still tried; serverSaid then stays empty, so a failure
    // goes on to the socket probe.
    return { XOpenDisplay(name), {} };
  }
  dup2(capture, STDERR_FILENO);
  Display* display = XOpenDisplay(name);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  std::string said;
  char buffer[512];
  ssize_t got = 0;
  // The duplicated descriptor shares its file offset with capture, so after the writes it stands
  // at the end.
  lseek(capture, 0, SEEK_SET);
  while (said.size() < 4096 && (got = read(capture, buffer, sizeof buffer)) > 0)
  {
    said.append(buffer, static_cast<size_t>(got));
  }
  close(capture);
  for (char& c : said)
  {
    if (c == '\n' || c == '\r')
    {
      c = ' ';
    }
  }
  while (!said.empty() && said.back() == ' ')
  {
    said.pop_back();
  }
  return { display, consoleLine(said) };
}

Connection connectToServer()
{
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name)
  {
    return { nullptr, "DISPLAY is not set" };
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  auto pause = std::chrono::milliseconds(20);
  const std::string where = consoleLine(name);
  for (int attempt = 1;; ++attempt)
  {
    const Attempt opened = openOnce(name);
    if (opened.display)
    {
      return { opened.display, {} };
    }
    if (!opened.serverSaid.empty())
    {
      return { nullptr, "the X server on " + where + " refused the connection: " + opened.serverSaid };
    }
    switch (probeDisplaySocket(name))
    {
      case DisplaySocket::NotAName:
        return { nullptr, "DISPLAY is set to " + where + ", which is not a display name" };
      case DisplaySocket::NothingListens:
        return { nullptr, "no X server listens on display " + where };
      case DisplaySocket::Listening:
        break;
    }
    // Gives up before a sleep that would pass the deadline. The pauses run 20, 40, 80, 160, 250,
    // 250 ms, 800 in all; another 250 would exceed 1000, so there are at most seven attempts.
    if (Clock::now() + pause > deadline)
    {
      return { nullptr,
        "the X server on " + where + " closed the connection while setting it up, " +
          std::to_string(attempt) + " times in a row" };
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(250));
  }
}

const Connection& theConnection()
{
  // Open for the process's life: windows may outlive any owner of ours.
  static const Connection connection = connectToServer();
  return connection;
}
}
#endif

bool displayAvailable()
{
  return displayProblem().empty();
}

std::string displayProblem()
{
#ifdef PEXORA_HAVE_X11
  return theConnection().problem;
#else
  return {};
#endif
}

void* sharedDisplay()
{
#ifdef PEXORA_HAVE_X11
  return theConnection().display;
#else
  return nullptr;
#endif
}
}
