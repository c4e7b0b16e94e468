#include "WaitsReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <iomanip>
#include <ostream>

namespace bench
{
namespace
{
// One input's wait; an input never answered waited at least until the end.
struct Wait
{
  double seconds = 0;
  bool atLeast = false;
  const InputRecord* record = nullptr;
};

struct Summary
{
  size_t count = 0;
  double median = NAN;
  Wait longest;
  bool medianAtLeast = false;
};

enum class Measure
{
  Answer, // the Stats line of a space press, the first changed frame of a drag or key
  Frame,  // the first frame after a space press's Stats line
};

enum class Inputs
{
  Spaces,
  Drags,
  Keys, // m, t and h
};

bool takes(Inputs inputs, InputKind kind)
{
  switch (inputs)
  {
    case Inputs::Spaces:
      return kind == InputKind::Space;
    case Inputs::Drags:
      return kind == InputKind::Drag;
    case Inputs::Keys:
      break;
  }
  return kind != InputKind::Space && kind != InputKind::Drag;
}

// Which inputs a column takes, whether sent after the first frame, and what
// ends their wait.
struct Column
{
  const char* title;
  Inputs inputs;
  bool afterFirstFrame;
  Measure measure;
};

constexpr Column byKind[] = {
  { "Space: Stats line", Inputs::Spaces, true, Measure::Answer },
  { "Space: its frame", Inputs::Spaces, true, Measure::Frame },
  { "Drag", Inputs::Drags, true, Measure::Answer },
  { "m, t, h", Inputs::Keys, true, Measure::Answer },
  { "Space, loading: Stats", Inputs::Spaces, false, Measure::Answer },
};

double seconds(std::int64_t from, std::int64_t to)
{
  return static_cast<double>(to - from) * 1e-9;
}

std::vector<Wait> waits(const SessionResult& result, const Column& column)
{
  std::vector<Wait> found;
  for (const InputRecord& record : result.inputs)
  {
    const bool after = result.firstFrameNs && record.sentNs >= result.firstFrameNs;
    if (after != column.afterFirstFrame || !takes(column.inputs, record.input.kind))
    {
      continue;
    }
    const std::int64_t answer =
      column.measure == Measure::Frame ? record.frameNs : record.answeredNs;
    Wait wait;
    wait.record = &record;
    wait.atLeast = answer == 0;
    wait.seconds = seconds(record.sentNs, answer ? answer : result.endedNs);
    found.push_back(wait);
  }
  return found;
}

Summary summarise(std::vector<Wait> found)
{
  Summary summary;
  summary.count = found.size();
  if (found.empty())
  {
    return summary;
  }
  std::sort(found.begin(), found.end(),
    [](const Wait& a, const Wait& b) { return a.seconds < b.seconds; });
  const size_t middle = found.size() / 2;
  summary.median = found.size() % 2 ? found[middle].seconds
                                    : (found[middle - 1].seconds + found[middle].seconds) / 2;
  // An unanswered input in the upper half leaves the median a lower bound.
  summary.medianAtLeast = std::any_of(found.begin() + static_cast<long>(middle) -
      (found.size() % 2 ? 0 : 1),
    found.end(), [](const Wait& wait) { return wait.atLeast; });
  summary.longest = found.back();
  return summary;
}

std::string number(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, std::fabs(value) >= 10 ? "%.1f" : "%.3f", value);
  return text;
}

std::string bounded(double value, bool atLeast)
{
  return std::isfinite(value) ? (atLeast ? ">" : "") + number(value) : "-";
}

std::string pairCell(const Summary& summary)
{
  if (!summary.count)
  {
    return "-";
  }
  return bounded(summary.median, summary.medianAtLeast) + " / " +
    bounded(summary.longest.seconds, summary.longest.atLeast) + " (" +
    std::to_string(summary.count) + ")";
}

std::vector<Wait> allAfterFirstFrame(const SessionResult& result)
{
  std::vector<Wait> all;
  for (const Column& column : byKind)
  {
    if (column.afterFirstFrame && column.measure == Measure::Answer)
    {
      const std::vector<Wait> some = waits(result, column);
      all.insert(all.end(), some.begin(), some.end());
    }
  }
  return all;
}

std::string startName(const MeasuredSession& session)
{
  const std::string start = session.afterKill ? "killed" : session.warm ? "warm" : "cold";
  return session.runs > 1 ? start + " " + std::to_string(session.run) : start;
}

std::string sinceSpawn(const SessionResult& result, std::int64_t at)
{
  return at ? number(seconds(result.spawnedNs, at)) : "-";
}

std::string longestIs(const SessionResult& result, const Summary& summary)
{
  if (!summary.count)
  {
    return "-";
  }
  const InputRecord& record = *summary.longest.record;
  char text[64];
  std::snprintf(text, sizeof text, "%s at +%.1f s", inputName(record.input.kind),
    seconds(result.firstFrameNs, record.sentNs));
  return text;
}

void printNotes(std::ostream& out, const MeasuredSession& session)
{
  const SessionResult& result = session.result;
  const std::string name = session.data.label + ", " + startName(session) + ": ";
  if (!result.problem.empty())
  {
    out << "  " << name << "ended early: " << result.problem << "\n";
  }
  const long queued = std::count_if(result.inputs.begin(), result.inputs.end(),
    [](const InputRecord& record) { return record.queued; });
  long unanswered = 0;
  for (const InputRecord& record : result.inputs)
  {
    unanswered += record.answeredNs == 0;
  }
  if (queued)
  {
    out << "  " << name << queued
        << " drags or keys sent while earlier input was unanswered (timed from its answer)\n";
  }
  if (unanswered)
  {
    out << "  " << name << unanswered
        << " inputs never answered (counted as waiting until the session's end: \">\")\n";
  }
  if (result.wrongModes)
  {
    out << "  " << name << result.wrongModes
        << " Stats lines did not name the next mode (a press lost or doubled?)\n";
  }
  char processor[64];
  std::snprintf(processor, sizeof processor, "%.1f s of processor time in %.0f s",
    result.ownProcessorSeconds, seconds(result.spawnedNs, result.endedNs));
  out << "  " << name << "the benchmark itself took " << processor << "\n";
  if (session.warm && session.cacheEntries < 2 * session.models)
  {
    out << "  " << name << "WARNING: the geometry cache held " << session.cacheEntries
        << " entries, " << 2 * session.models << " expected: partly cold\n";
  }
}
}

void writeInputLog(std::ostream& out, const std::vector<MeasuredSession>& sessions)
{
  out << "data\tstart\tinput\tsent_s\tanswer_s\tframe_s\tqueued\tmode\n";
  for (const MeasuredSession& session : sessions)
  {
    const SessionResult& result = session.result;
    for (const InputRecord& record : result.inputs)
    {
      const auto after = [&record](std::int64_t at) {
        return at ? number(seconds(record.sentNs, at)) : std::string();
      };
      out << session.data.label << '\t' << startName(session) << '\t'
          << inputName(record.input.kind) << '\t'
          << (result.firstFrameNs ? number(seconds(result.firstFrameNs, record.sentNs)) : "")
          << '\t' << after(record.answeredNs) << '\t' << after(record.frameNs) << '\t'
          << (record.queued ? "queued" : "") << '\t'
          << (record.mode >= 0 ? std::to_string(record.mode) : "") << '\n';
    }
  }
}

std::string sessionSummary(const MeasuredSession& session)
{
  const SessionResult& result = session.result;
  const Summary all = summarise(allAfterFirstFrame(result));
  std::string line = "  " + session.data.label + ", " + startName(session) + ": first frame " +
    sinceSpawn(result, result.firstFrameNs) + " s, " + std::to_string(all.count) +
    " inputs after it, median " + bounded(all.median, all.medianAtLeast) + " s, longest " +
    bounded(all.longest.seconds, all.longest.atLeast) + " s; load " + result.loadAtStart +
    " / " + result.loadAtEnd;
  if (!result.problem.empty())
  {
    line += "; ENDED EARLY: " + result.problem;
  }
  return line;
}

void printWaitsReport(
  std::ostream& out, const WaitsContext& context, const std::vector<MeasuredSession>& sessions)
{
  const Machine& machine = context.machine;
  out << "\nPexora waits: how long input waits in the viewer, seen from outside\n"
      << "Machine:  " << machine.cpu << ", " << machine.cores << " cores, "
      << number(machine.memoryGib) << " GiB; X display " << machine.display << "\n"
      << "Viewer:   " << context.viewer << "\n"
      << "Script:   " << describeScript() << "\n"
      << "Measured: the inputs sent in the " << context.cycles * cycleSeconds
      << " s after the first frame with the models;\n"
      << "          a space press until its \"Stats:<n>\" line, a drag (from the press) or a\n"
      << "          key until the first changed frame of the window\n"
      << "Caches:   cold: an empty geometry cache; warm: the one the cold session filled;\n"
      << "          killed: the one a cold start left when it was ended midway;\n"
      << "          Mesa's shader cache "
      << (context.shadersWarmed ? "filled by an unmeasured session first" : "as the sessions left it")
      << "\n";
  std::vector<std::string> shown;
  for (const MeasuredSession& session : sessions)
  {
    if (std::find(shown.begin(), shown.end(), session.data.label) == shown.end())
    {
      shown.push_back(session.data.label);
      out << "Data:     " << session.data.label << ": " << number(session.data.mib)
          << " MiB of VRML"
          << (session.data.label == "reference" ? "" : " (triangles per volume)") << "\n";
    }
  }

  out << "\n" << std::left << std::setw(11) << "Data" << std::setw(8) << "Start"
      << std::setw(8) << "Window" << std::setw(11) << "1st frame" << std::setw(8) << "Inputs"
      << std::setw(9) << "Median" << std::setw(10) << "Longest" << std::setw(20) << "Longest is"
      << "Load average, start / end\n"
      << std::setw(11) << "" << std::setw(8) << "" << std::setw(8) << "[s]" << std::setw(11)
      << "[s]" << std::setw(8) << "" << std::setw(9) << "[s]" << std::setw(10) << "[s]"
      << std::setw(20) << "(after 1st frame)" << "(1, 5, 15 min)\n"
      << std::string(112, '-') << "\n";
  for (const MeasuredSession& session : sessions)
  {
    const SessionResult& result = session.result;
    const Summary all = summarise(allAfterFirstFrame(result));
    out << std::setw(11) << session.data.label << std::setw(8) << startName(session)
        << std::setw(8) << sinceSpawn(result, result.appearedNs) << std::setw(11)
        << sinceSpawn(result, result.firstFrameNs) << std::setw(8) << all.count << std::setw(9)
        << bounded(all.median, all.medianAtLeast) << std::setw(10)
        << bounded(all.longest.seconds, all.longest.atLeast) << std::setw(20)
        << longestIs(result, all) << result.loadAtStart << " / " << result.loadAtEnd << "\n";
  }

  out << "\nBy kind of input: median / longest (count) [s]\n\n"
      << std::setw(11) << "Data" << std::setw(8) << "Start";
  for (const Column& column : byKind)
  {
    out << std::setw(24) << column.title;
  }
  out << "\n" << std::string(11 + 8 + 24 * std::size(byKind), '-') << "\n";
  for (const MeasuredSession& session : sessions)
  {
    out << std::setw(11) << session.data.label << std::setw(8) << startName(session);
    for (const Column& column : byKind)
    {
      out << std::setw(24) << pairCell(summarise(waits(session.result, column)));
    }
    out << "\n";
  }
  out << std::right
      << "\nWindow and 1st frame: from the viewer's start. The first frame is the first one with\n"
         "the models (over 1% of the window clearly coloured). Median and longest: every input\n"
         "sent after the first frame. \"Space: its frame\": until the first frame after its\n"
         "Stats line. \"Space, loading\": presses sent between the window's appearance and the\n"
         "first frame; drags and keys are sent only after the first frame.\n";
  for (const MeasuredSession& session : sessions)
  {
    printNotes(out, session);
  }
}
}
