#ifndef PEXORA_MODEL_LOADER_H
#define PEXORA_MODEL_LOADER_H

#include <vtkSmartPointer.h>

#include <string>
#include <sys/types.h>
#include <vector>

class vtkPolyData;

namespace pexora
{
// How long one file's reader may take: base plus so much per megabyte of file,
// generous enough for any legitimate model, short enough to end a stuck one.
struct ReadTimeLimit
{
  double baseSeconds = 10.0;
  double secondsPerMegabyte = 2.0;
};

// Reads model files in child processes, several at a time. VTK's VRML
// importer crashes, exits or hangs on some files; in a child that only costs
// the file. Each child sends the geometry back through a pipe in VTK's binary
// poly-data format. Results are handed out in any order the caller asks; the
// children keep working while the caller waits for one of them.
class ModelLoader
{
public:
  struct Result
  {
    vtkSmartPointer<vtkPolyData> geometry; // null when the file gave none
    std::string problem;                   // why, when worth telling the user
  };

  // Starts reading at once. Parallelism 0 means one child per core.
  explicit ModelLoader(
    const std::vector<std::string>& files, ReadTimeLimit limit = {}, int parallelism = 0);
  // Ends and reaps any child still running.
  ~ModelLoader();
  ModelLoader(const ModelLoader&) = delete;
  ModelLoader& operator=(const ModelLoader&) = delete;

  // The result for the next not yet taken entry of this file name; waits for
  // it. A name the loader was not given is read on demand.
  Result take(const std::string& file);

private:
  struct Job;
  void startWaitingJobs();
  void pump(double maxSeconds);
  void finish(Job& job);

  std::vector<Job> Jobs;
  ReadTimeLimit Limit;
  int Parallelism;
  pid_t Parent;
};
}

#endif
