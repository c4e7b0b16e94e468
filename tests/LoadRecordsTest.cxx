// The loader's records driven by the events its workers cause, with no
// worker behind them: what a file's record says after each run of events.
#include "CaseName.h"
#include "LoadRecords.h"
#include "MeshFile.h"

#include <vtkPolyData.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using pexora::FileRecord;
using pexora::LoadRecords;
using pexora::MeshFileContents;
using pexora::Reply;
using pexora::Request;
using State = LoadRecords::State;

// Sent with the Rewriting event and kept by the record. It becomes the file's problem when the
// rewrite then fails, times out or turns out not to exist, but gives way to the text of a refused
// rewrite.
const std::string parseError = "the VRML parser stopped at line 7";
// Handed to the record as the end status of a lost worker, and expected back unchanged once no
// further attempt is left.
const std::string crash = "the VRML reader crashed (signal 11, Segmentation fault)";
const std::string refused = "its PROTO Barrel has no field 'height'";
// No event carries this text. The record has to build it from the reader's name and the file's own
// limit, so the 12.5 must match the limit given to the file in EventsLeadToItsState.
const std::string tookLonger = "the VRML reader took longer than 12.5 s and was stopped";
// The same sentence with the reader that NamesReader announced, which shows that the name is taken
// from the worker's reply.
const std::string plyTookLonger = "the PLY reader took longer than 12.5 s and was stopped";

// Read and Decimate are steps of the loader, which may send a request; the others stand for what a
// worker does or for its absence. All of them concern slot 0, so a case needs only their order.
enum class Event
{
  Read,         // the file is handed to worker 0
  Decimate,     // worker 0 is asked for the decimated copy of what it holds
  Shape,        // worker 0 replies ...
  DamagedShape,
  Failed,
  Rewriting,
  NoRewrite,
  Refused,
  Coarse,
  NoCoarse,
  NamesReader, // worker 0 names the reader of a file that is no VRML
  Crash,   // worker 0 dies
  TimeOut, // worker 0 is killed at its time limit
  NoWorker // no worker could be started for the file
};

// A file that waits for a worker, and one whose result is in.
FileRecord waiting(const std::string& name, std::uintmax_t size, double limitSeconds)
{
  // The state keeps its default, which the Queued case expects to be Waiting.
  FileRecord file;
  file.name = name;
  file.size = size;
  file.limitSeconds = limitSeconds;
  return file;
}

FileRecord known(const std::string& name, std::uintmax_t size, const std::string& problem = "")
{
  FileRecord file;
  file.name = name;
  file.size = size;
  // Done from the start, so the file is never handed to a worker, whether it stands for a cached
  // or a missing one.
  file.state = State::Done;
  file.result.problem = problem;
  file.coarseDone = true;
  return file;
}

// An unfit mesh has no geometry but a problem, as when a worker's reply cannot be decoded. A fit
// one is an empty vtkPolyData, enough because the tests only ask whether geometry is there.
MeshFileContents mesh(bool fit)
{
  MeshFileContents contents;
  if (fit)
  {
    contents.geometry = vtkSmartPointer<vtkPolyData>::New();
  }
  else
  {
    contents.problem = "it is cut short";
  }
  return contents;
}

// Plays the events on a record of one file; returns the requests sent.
std::vector<Request> play(LoadRecords& records, const std::vector<Event>& events)
{
  std::vector<Request> sent;
  for (Event event : events)
  {
    switch (event)
    {
      case Event::Read:
        // Needs a queued file: in the cases a Read comes either first or after a crash that put
        // the file back in the queue.
        sent.push_back(records.readNext(0).request);
        break;
      case Event::Decimate:
        // There may be nothing to order. When the worker has died holding the shape, no request
        // goes out and the sent list stays at the one plain read.
        if (const auto order = records.decimateNext(0))
        {
          sent.push_back(order->request);
        }
        break;
      case Event::Shape:
        // The text beside a shape is a remark, not a failure: ShapeArrives still expects an empty
        // problem.
        records.replied(0, Reply::Shape, "without 2 damaged faces", mesh(true));
        break;
      case Event::DamagedShape:
        // The reply is the same as for a good shape; only the missing geometry makes the record
        // report damage, with the mesh's problem in brackets.
        records.replied(0, Reply::Shape, "", mesh(false));
        break;
      case Event::Failed:
        records.replied(0, Reply::Failed, "it holds no shape", {});
        break;
      case Event::Rewriting:
        // True is expected here because the worker is not finished: it goes on to the rewrite by
        // itself, and the slot stays busy without a new request.
        EXPECT_TRUE(records.replied(0, Reply::Rewriting, parseError, {}));
        break;
      case Event::NoRewrite:
        records.replied(0, Reply::NoRewrite, "", {});
        break;
      case Event::Refused:
        records.replied(0, Reply::Refused, refused, {});
        break;
      case Event::Coarse:
        records.replied(0, Reply::Coarse, "", mesh(true));
        break;
      case Event::NoCoarse:
        records.replied(0, Reply::NoCoarse, "", {});
        break;
      case Event::NamesReader:
        EXPECT_TRUE(records.replied(0, Reply::Reading, "the PLY reader", {}));
        EXPECT_EQ(records.readerOf(0), "the PLY reader");
        break;
      case Event::Crash:
        // The second argument says whether the time limit ended the worker, the last how many
        // bytes it had read, which matters only to the progress tests.
        records.workerLost(0, false, crash, 0);
        break;
      case Event::TimeOut:
        // The killed worker's end status names the kill, not the cause.
        records.workerLost(0, true, "the VRML reader crashed (signal 9, Killed)", 0);
        break;
      case Event::NoWorker:
        // Takes the place of a Read: the file leaves the queue as Done, with this reason after "no
        // process to read it: ".
        records.noWorkerForNext("Resource temporarily unavailable");
        break;
    }
  }
  return sent;
}

// One run of events and all that the record must say afterwards.
struct TransitionCase
{
  const char* name;
  std::vector<Event> events;
  State state;
  std::string problem;
  bool shown;
  // In the order sent. A rewrite on the same worker adds nothing here, one after a worker's death
  // adds a ReadRewritten.
  std::vector<Request> sent;
  bool queued;     // waits for a worker again
  bool workerBusy; // worker 0 still works on it
  // Says that no copy is to be expected any more, not that there is one: it is also true after
  // NoCoarse, after a failed read and when the worker dies with the shape.
  bool coarseDone;
  bool coarse; // a decimated copy is there
};

PEXORA_CASE_NAMED_BY(TransitionCase, name);

class FileLoad : public testing::TestWithParam<TransitionCase>
{
};

TEST_P(FileLoad, EventsLeadToItsState)
{
  const TransitionCase& expected = GetParam();
  LoadRecords records(1);
  const size_t file = records.add(waiting("a.wrl", 5000000, 12.5), false);
  // The events must be played first, since every check below reads the state they leave behind.
  EXPECT_EQ(play(records, expected.events), expected.sent);
  EXPECT_EQ(records.state(file), expected.state);
  EXPECT_EQ(records.result(file).problem, expected.problem);
  EXPECT_EQ(records.result(file).geometry != nullptr, expected.shown);
  EXPECT_EQ(records.anyQueued(), expected.queued);
  EXPECT_EQ(records.busy(0), expected.workerBusy);
  EXPECT_EQ(records.coarseDone(file), expected.coarseDone);
  EXPECT_EQ(records.takeCoarse(file) != nullptr, expected.coarse);
}

using E = Event;
constexpr Request plain = Request::Read;
constexpr Request rewritten = Request::ReadRewritten;
constexpr Request decimate = Request::Coarse;

// A file gets at most two workers. In WorkerDiesOnTheRewrite the first Read sends a plain request,
// the crash queues the file again, the second Read asks for the rewrite, and the second crash ends
// it as Done. A timeout is never retried, nor is a crash once another reader has been named, as
// there is no VRML to rewrite. A crash after the shape has arrived costs only the decimated copy.
INSTANTIATE_TEST_SUITE_P(Events, FileLoad,
  testing::Values(
    TransitionCase{ "Queued", {}, State::Waiting, "", false, {}, true, false, false, false },
    TransitionCase{ "Reading", { E::Read }, State::Reading, "", false, { plain }, false, true, false, false },
    TransitionCase{ "ShapeArrives", { E::Read, E::Shape }, State::Done, "", true, { plain }, false, false,
      false, false },
    TransitionCase{ "ShapeArrivesDamaged", { E::Read, E::DamagedShape }, State::Done,
      "its geometry arrived damaged (it is cut short)", false, { plain }, false, false, true, false },
    TransitionCase{ "ReaderFails", { E::Read, E::Failed }, State::Done, "it holds no shape", false,
      { plain }, false, false, true, false },
    TransitionCase{ "RewriteOnTheSameWorker", { E::Read, E::Rewriting }, State::Reading, "", false,
      { plain }, false, true, false, false },
    TransitionCase{ "RewriteFailsToo", { E::Read, E::Rewriting, E::Failed }, State::Done, parseError,
      false, { plain }, false, false, true, false },
    TransitionCase{ "RewriteRefused", { E::Read, E::Rewriting, E::Refused }, State::Done, refused, false,
      { plain }, false, false, true, false },
    TransitionCase{ "NothingToRewrite", { E::Read, E::Rewriting, E::NoRewrite }, State::Done, parseError,
      false, { plain }, false, false, true, false },
    TransitionCase{ "WorkerDies", { E::Read, E::Crash }, State::Waiting, "", false, { plain }, true, false,
      false, false },
    TransitionCase{ "RewriteReadAfterDeath", { E::Read, E::Crash, E::Read, E::Shape }, State::Done, "",
      true, { plain, rewritten }, false, false, false, false },
    TransitionCase{ "WorkerDiesOnTheRewrite", { E::Read, E::Crash, E::Read, E::Crash }, State::Done, crash,
      false, { plain, rewritten }, false, false, true, false },
    TransitionCase{ "RewriteRefusedAfterDeath", { E::Read, E::Crash, E::Read, E::Refused }, State::Done,
      refused, false, { plain, rewritten }, false, false, true, false },
    TransitionCase{ "NoRewriteAfterDeath", { E::Read, E::Crash, E::Read, E::NoRewrite }, State::Done,
      crash, false, { plain, rewritten }, false, false, true, false },
    TransitionCase{ "ReaderTimesOut", { E::Read, E::TimeOut }, State::Done, tookLonger, false, { plain },
      false, false, true, false },
    TransitionCase{ "RewriteTimesOut", { E::Read, E::Rewriting, E::TimeOut }, State::Done, parseError,
      false, { plain }, false, false, true, false },
    TransitionCase{ "RewriteAfterDeathTimesOut", { E::Read, E::Crash, E::Read, E::TimeOut }, State::Done,
      crash, false, { plain, rewritten }, false, false, true, false },
    TransitionCase{ "OtherReaderNamed", { E::Read, E::NamesReader }, State::Reading, "", false, { plain },
      false, true, false, false },
    TransitionCase{ "OtherReaderShape", { E::Read, E::NamesReader, E::Shape }, State::Done, "", true,
      { plain }, false, false, false, false },
    TransitionCase{ "OtherReaderDiesWithoutRewrite", { E::Read, E::NamesReader, E::Crash }, State::Done,
      crash, false, { plain }, false, false, true, false },
    TransitionCase{ "OtherReaderTimesOut", { E::Read, E::NamesReader, E::TimeOut }, State::Done,
      plyTookLonger, false, { plain }, false, false, true, false },
    TransitionCase{ "CoarseCopyArrives", { E::Read, E::Shape, E::Decimate, E::Coarse }, State::Done, "",
      true, { plain, decimate }, false, false, true, true },
    TransitionCase{ "NoCoarseCopy", { E::Read, E::Shape, E::Decimate, E::NoCoarse }, State::Done, "",
      true, { plain, decimate }, false, false, true, false },
    TransitionCase{ "WorkerDiesWhileDecimating", { E::Read, E::Shape, E::Decimate, E::Crash },
      State::Done, "", true, { plain, decimate }, false, false, true, false },
    TransitionCase{ "WorkerDiesHoldingTheShape", { E::Read, E::Shape, E::Crash, E::Decimate },
      State::Done, "", true, { plain }, false, false, true, false },
    TransitionCase{ "NoWorker", { E::NoWorker }, State::Done,
      "no process to read it: Resource temporarily unavailable", false, {}, false, false, true, false }));

// The files that idle workers in slots `from` to `to` are handed.
std::vector<std::string> readOrder(LoadRecords& records, size_t from, size_t to)
{
  std::vector<std::string> names;
  // Slot `to` itself is left out, and the loop ends early when the queue is empty, so fewer names
  // than slots may come back.
  for (size_t slot = from; slot < to && records.anyQueued(); ++slot)
  {
    names.push_back(records.readNext(slot).name);
  }
  return names;
}

// The largest files first; a file asked for by name before any of them, and
// a file whose worker died before the next one.
TEST(LoadRecords, HandsOutTheFilesInTheirOrder)
{
  LoadRecords records(5);
  records.add(waiting("small.wrl", 100, 10), false);
  records.add(waiting("large.wrl", 9000, 10), false);
  // By size it would come second, but it is already Done and must not turn up in the order.
  records.add(known("cached.wrl", 5000), false);
  records.add(waiting("middle.wrl", 500, 10), false);
  // Has to come before the files asked for by name are added, as those go ahead of the sorted
  // ones.
  records.queueLargestFirst();
  records.add(known("missing.wrl", 0, "there is no such file"), true);
  records.add(waiting("asked.wrl", 10, 10), true);
  // The file asked for is the smallest of all, at 10 bytes, and still comes first; the missing one
  // before it takes no slot.
  EXPECT_EQ(readOrder(records, 0, 2), (std::vector<std::string>{ "asked.wrl", "large.wrl" }));
  // Slot 1 held large.wrl, so the loss frees that slot and puts the file back at the front.
  records.workerLost(1, false, crash, 0);
  EXPECT_EQ(readOrder(records, 1, 5), (std::vector<std::string>{ "large.wrl", "middle.wrl", "small.wrl" }));
  // Slot 0 still reads asked.wrl, and slots 1 to 3 took the three files left; slot 4 found the
  // queue empty.
  EXPECT_EQ(records.busyWorkers(), (std::vector<size_t>{ 0, 1, 2, 3 }));
}

// A file's result is taken once; the same name given twice is two entries.
TEST(LoadRecords, ResultsAreTakenOnce)
{
  LoadRecords records(1);
  // The entries get the indices 0 and 1 in the order added; only the problem text tells them
  // apart.
  records.add(known("a.wrl", 0, "there is no such file"), false);
  records.add(known("a.wrl", 0), false);
  // The answer is an optional index, so 0 here means the first entry and differs from the empty
  // answer checked below.
  EXPECT_EQ(records.untaken("a.wrl"), 0u);
  EXPECT_FALSE(records.lastTaken("a.wrl"));
  EXPECT_EQ(records.take(0).problem, "there is no such file");
  EXPECT_EQ(records.state(0), State::Taken);
  EXPECT_EQ(records.untaken("a.wrl"), 1u);
  EXPECT_EQ(records.lastTaken("a.wrl"), 0u);
  records.take(1);
  EXPECT_FALSE(records.untaken("a.wrl"));
  EXPECT_EQ(records.lastTaken("a.wrl"), 1u);
  EXPECT_FALSE(records.untaken("b.wrl"));
}

// A large file counts its bytes as they are read, and what a lost worker had
// read stays counted while the rewrite is read.
TEST(LoadRecords, ProgressNeverGoesBack)
{
  LoadRecords records(1);
  records.add(known("cached.wrl", 1000), false);
  records.add(waiting("large.wrl", 50000000, 110), false);
  records.readNext(0);
  std::uint64_t bytesRead = 20000000;
  // Captures bytesRead by reference, so each call sees the figure as last set.
  const auto progress = [&] { return records.progress([&](size_t) { return bytesRead; }); };
  EXPECT_EQ(progress().filesDone, 1u);
  EXPECT_EQ(progress().filesTotal, 2u);
  // The cached file's 1000 bytes plus the 20000000 read so far of the large one.
  EXPECT_EQ(progress().bytesDone, 20001000u);
  EXPECT_EQ(progress().bytesTotal, 50001000u);
  // Passing the count on is what keeps it: the record must remember these bytes once the worker is
  // gone.
  records.workerLost(0, false, crash, bytesRead);
  records.readNext(0);
  bytesRead = 0; // the rewrite's bytes are not the file's
  EXPECT_EQ(progress().bytesDone, 20001000u);
  // The file now counts with its full 50000000 bytes, which replace the 20000000 counted before
  // instead of adding to them.
  records.replied(0, Reply::Shape, "", mesh(true));
  EXPECT_EQ(progress().filesDone, 2u);
  EXPECT_EQ(progress().bytesDone, 50001000u);
}

// A small file counts whole once it is in, never in parts.
TEST(LoadRecords, SmallFilesCountWhole)
{
  LoadRecords records(1);
  records.add(waiting("small.wrl", 1000000, 12), false);
  records.readNext(0);
  // The worker reports half the file, yet nothing is counted while it is being read.
  EXPECT_EQ(records.progress([](size_t) { return std::uint64_t(500000); }).bytesDone, 0u);
  // A failed file counts whole too, otherwise the bytes could never reach the total.
  records.replied(0, Reply::Failed, "it holds no shape", {});
  EXPECT_EQ(records.progress([](size_t) { return std::uint64_t(0); }).bytesDone, 1000000u);
}
}
