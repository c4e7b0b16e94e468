#ifndef PEXORA_SCRATCH_FOLDER_H
#define PEXORA_SCRATCH_FOLDER_H

#include <filesystem>
#include <string>
#include <unistd.h>

namespace pexora::test
{
// Works in a fresh empty folder while it lives, then goes back and removes it.
class ScratchFolder
{
public:
  ScratchFolder()
    : Previous(std::filesystem::current_path())
    , Path(std::filesystem::temp_directory_path() / ("pexora-scratch-" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(this->Path);
    std::filesystem::current_path(this->Path);
  }
  ~ScratchFolder()
  {
    std::filesystem::current_path(this->Previous);
    std::filesystem::remove_all(this->Path);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
  std::filesystem::path Previous;
  std::filesystem::path Path;
};
}

#endif
