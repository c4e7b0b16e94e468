/*
 * Chooses the folder and the time-stamped name for a saved file and writes it without replacing an
 * existing one. Callers combine pictureFolder() and pictureStem() with writeNewFile(), which
 * reports failure as text beside the path it tried.
 */
#include "PictureFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// Far more than a user makes in one second; past it something else is wrong.
constexpr int mostNumberedNames = 1000;

// An unset or empty HOME falls back to the password database, and then to the current folder.
std::filesystem::path homeFolder()
{
  const char* home = std::getenv("HOME");
  if (home && *home)
  {
    return home;
  }
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

std::string writeAll(int fd, const unsigned char* bytes, size_t size)
{
  while (size > 0)
  {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0)
    {
      if (errno == EINTR)
      {
        continue;
      }
      return std::strerror(errno);
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return "";
}
}

std::filesystem::path pictureFolder()
{
  const std::filesystem::path home = homeFolder();
  std::error_code error;
  if (std::filesystem::is_directory(home / "Pictures", error))
  {
    return home / "Pictures";
  }
  return home;
}

std::string pictureStem(std::time_t when)
{
  // localtime_r() fills this local struct rather than a shared one, which matters because pages
  // are saved from several threads.
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("pexora-") + stamp;
}

WrittenFile writeNewFile(const std::filesystem::path& folder, const std::string& stem,
  const unsigned char* bytes, size_t size, const std::string& extension)
{
  for (int number = 0; number <= mostNumberedNames; ++number)
  {
    const std::filesystem::path path =
      folder / (stem + (number > 0 ? "-" + std::to_string(number) : "") + extension);
    // O_EXCL makes the test for an existing file and its creation one step. A taken name leads to
    // stem-1, then stem-2; other errors end the search.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
    {
      if (errno == EEXIST)
      {
        continue;
      }
      return { path, std::strerror(errno) };
    }
    std::string problem = writeAll(fd, bytes, size);
    // close() can report a late write error; an earlier problem keeps its own text.
    if (close(fd) != 0 && problem.empty())
    {
      problem = std::strerror(errno);
    }
    if (!problem.empty())
    {
      // Leaves no partly written file behind.
      unlink(path.c_str());
    }
    return { path, problem };
  }
  return { folder / (stem + extension),
    "every name up to -" + std::to_string(mostNumberedNames) + " is taken" };
}
}
