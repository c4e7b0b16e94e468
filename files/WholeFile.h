#ifndef PEXORA_WHOLE_FILE_H
#define PEXORA_WHOLE_FILE_H

// A file that appears whole or not at all: it is written under a temporary
// name beside its target, in the same folder so that the rename is atomic,
// and commit() renames it over the target. A reader sees the old file or the
// whole new one, never part of one; a writer dropped without commit() leaves
// the target as it was and removes its temporary. What to do about signals,
// messages and a writer killed outright is the caller's.

#include <string>
#include <sys/types.h>

namespace pexora
{
// The permissions the file is made with, which the target then has.
struct FileMode
{
  mode_t bits;
  // Less the process's umask, as open() makes any new file; otherwise these
  // bits whatever the umask.
  bool lessUmask;

  static constexpr FileMode asNewFile(mode_t bits) { return { bits, true }; }
  static constexpr FileMode exactly(mode_t bits) { return { bits, false }; }
};

class WholeFile
{
public:
  // The temporary under a new name that no other file has:
  // ".<target's name>.XXXXXX<ending>" in the target's folder, the X six
  // random letters and digits (an ending such as ".mp4" for a writer that
  // chooses the format by it).
  static WholeFile newName(const std::string& target, FileMode mode, const std::string& ending = "");
  // The temporary as newName() would name it before the X are chosen.
  static std::string newNamePattern(const std::string& target, const std::string& ending = "");
  // The temporary under "<target><ending>", which the caller makes its own
  // (by host and process, say); a file left under that name by a writer
  // that was killed is replaced.
  static WholeFile ownName(const std::string& target, FileMode mode, const std::string& ending);

  // Removes the temporary unless it was committed.
  ~WholeFile();
  WholeFile(WholeFile&& other) noexcept;
  WholeFile& operator=(WholeFile&& other) noexcept;
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Empty while all is well; why the temporary could not be made, closed or
  // renamed otherwise (the system's words, without the file's name).
  const std::string& problem() const { return this->Problem; }
  // The temporary's path, for a writer that opens it itself (a stream, a
  // child process); empty once committed or when it could not be made.
  const std::string& temporary() const { return this->Temporary; }
  // Open for writing the temporary, closed on exec; -1 once closed.
  int fd() const { return this->Descriptor; }

  // Closes the descriptor; false when the writes did not all reach the file
  // after all (some file systems say so only here).
  bool close();
  // Closes the descriptor when it is open and renames the temporary over the
  // target. False, with problem() saying why, when either fails; the
  // temporary is then removed with the writer.
  bool commit();

private:
  explicit WholeFile(const std::string& target);
  // Closes the descriptor and removes the temporary.
  void release();

  std::string Target;
  std::string Temporary;
  std::string Problem;
  int Descriptor = -1;
};
}

#endif
