#ifndef PEXORA_TABLE_TARGET_H
#define PEXORA_TABLE_TARGET_H

// Where PexoraMeasure writes its table: standard output, or a file that
// appears only once it is complete. The file is written under a temporary
// name in its own folder and renamed into place at the end, so a run that is
// stopped leaves either the old file or the whole new one, never part of a
// table. On SIGTERM, SIGINT or SIGHUP the temporary is removed and the
// measuring processes this run started are stopped; after SIGKILL only the
// temporary may remain.

#include <iosfwd>
#include <memory>
#include <string>
#include <sys/types.h>

namespace pexora
{
class WholeFile;

class TableTarget
{
public:
  // Standard output when `path` is empty. Otherwise the temporary is made at
  // once; when it cannot be, `problem` says why (naming the file).
  explicit TableTarget(const std::string& path);
  ~TableTarget();
  TableTarget(const TableTarget&) = delete;
  TableTarget& operator=(const TableTarget&) = delete;

  const std::string& problem() const { return Problem; }
  std::ostream& out();
  // Flushes, and renames the complete file into place; false, with one line
  // on standard error naming the file, when that fails.
  bool finish();

private:
  std::string Path;
  std::string Problem;
  std::unique_ptr<WholeFile> Whole;
  std::unique_ptr<std::ofstream> File;
};

// The stop signals also stop these processes (measuring children); at most
// a fixed number are watched at once, which a run never exceeds.
bool watchChild(pid_t pid);
void forgetChild(pid_t pid);
// Installs the handler for SIGTERM, SIGINT and SIGHUP.
void cleanUpOnStopSignals();
}

#endif
