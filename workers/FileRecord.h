#ifndef PEXORA_FILE_RECORD_H
#define PEXORA_FILE_RECORD_H

#include "WorkerChannel.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>

namespace pexora
{
struct MeshFileContents;

// How long one file's reader may take: base plus so much per megabyte of file,
// generous enough for any legitimate model, short enough to end a stuck one.
struct ReadTimeLimit
{
  double baseSeconds = 10.0;
  double secondsPerMegabyte = 2.0;
};

// What the loader hands out for one file.
struct LoadResult
{
  vtkSmartPointer<vtkPolyData> geometry; // null when the file gave none
  std::string problem;                   // why not, when worth telling the user
  std::string warning;                   // what was left out of a shown file
};

// One file given to the loader: where its load stands, its result, and how
// a reply or the loss of the worker that holds it moves it on.
struct FileRecord
{
  enum class State
  {
    Waiting, // queued for a worker
    Reading,
    Done, // its result is in
    Taken,
  };

  std::string name;
  State state = State::Waiting;
  Request request = Request::Read;
  std::uintmax_t size = 0;
  double limitSeconds = 0; // how long a worker may take to read it
  LoadResult result;
  std::string firstReason; // why the first reading failed, kept over a rewrite
  std::string reader;      // the reader of a file that is no VRML, as the worker named it
  long readBy = -1;        // the worker slot that holds the geometry for decimating
  std::uintmax_t bytesReadBefore = 0; // as far as a worker lost while reading it had come
  bool coarseAsked = false;
  bool coarseDone = false;
  vtkSmartPointer<vtkPolyData> coarse;

  bool done() const { return this->state == State::Done || this->state == State::Taken; }
  // How many of its bytes count as read once a worker has read `read`.
  std::uintmax_t bytesCounted(std::uint64_t read) const;

  // The worker reading or decimating it replied. True when the worker goes
  // on with it (a rewrite, or its reader named), its time limit starting again.
  bool replied(Reply reply, const std::string& text, const MeshFileContents& mesh);
  // The worker holding it is gone: it ended (`crash` says why) or ran out of
  // time, `reading` it (rather than decimating) with `bytesRead` read. True
  // when the file is to be read again, from a rewrite, before the next one.
  bool lost(bool reading, bool timedOut, const std::string& crash, std::uint64_t bytesRead);
};

// A file's record before any worker: done already when it cannot be read at
// all or is found in the geometry cache under `cacheFolder` (with its
// decimated copy), else waiting, with its size and time limit.
FileRecord lookUpFile(const std::string& name, const std::string& cacheFolder, const ReadTimeLimit& limit);
}

#endif
