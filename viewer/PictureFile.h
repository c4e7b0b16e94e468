#ifndef PEXORA_PICTURE_FILE_H
#define PEXORA_PICTURE_FILE_H

#include <ctime>
#include <filesystem>
#include <string>

namespace pexora
{
// ~/Pictures/ when it exists, else the home folder.
std::filesystem::path pictureFolder();

// pexora-YYYYMMDD-HHMMSS, in local time.
std::string pictureStem(std::time_t when);

struct WrittenFile
{
  std::filesystem::path path; // the file written, or the one that failed
  std::string problem;        // empty when written
};

// Writes the bytes to FOLDER/STEM.png (or another extension), or to
// STEM-1.png, STEM-2.png ... if that name is taken. A file is never
// overwritten: each name is created exclusively.
WrittenFile writeNewFile(const std::filesystem::path& folder, const std::string& stem,
  const unsigned char* bytes, size_t size, const std::string& extension = ".png");
}

#endif
