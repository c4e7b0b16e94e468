/*
 * Builds one HTML string that carries a scene's state, its models and the script that draws them.
 * scenePage() appends, in order, the state as JSON, the GLB bytes gzipped and then base64 encoded,
 * and the bundled script, each in a script element of its own. pageStateJson() gathers a PageState
 * and the shared tables of modes and labels into a JSON tree, and scriptSafe() escapes the
 * finished text. A compression failure or a mode outside the table leaves as an exception, so the
 * caller gets no partial page.
 */
#include "ScenePage.h"

#include "DisplayModeTable.h"
#include "ModelTable.h"
#include "PageBundle.h"
#include "SceneLayout.h"
#include "WindowLayout.h"

#include <json/json.h>
#include <vtkBase64Utilities.h>
#include <zlib.h>

#include <optional>
#include <stdexcept>

namespace pexora
{
namespace
{
// vtkAxes' own length, as the viewer draws them.
constexpr double axesLength = 1.0;

// Reads three doubles, so the pointer must reach at least that many.
Json::Value vector3(const double* values)
{
  Json::Value vector(Json::arrayValue);
  for (int axis = 0; axis < 3; ++axis)
  {
    vector.append(values[axis]);
  }
  return vector;
}

Json::Value colorOf(const Colour& color)
{
  const double components[3] = { color.red, color.green, color.blue };
  return vector3(components);
}

Json::Value cameraJson(const PageCamera& camera)
{
  Json::Value json;
  json["position"] = vector3(camera.position.data());
  json["focalPoint"] = vector3(camera.focalPoint.data());
  json["viewUp"] = vector3(camera.viewUp.data());
  json["viewAngle"] = camera.viewAngle;
  return json;
}

// As the page's script knows them: the two volumes are "volume", told apart
// by their names in the modes.
const char* roleName(DatasetRole role)
{
  switch (role)
  {
    case DatasetRole::Barrel:
      return "barrel";
    case DatasetRole::Context:
      return "context";
    case DatasetRole::Control:
    case DatasetRole::Deprived:
      break;
  }
  return "volume";
}

const char* panelName(PagePanel panel)
{
  switch (panel)
  {
    case PagePanel::Help:
      return "help";
    case PagePanel::Figures:
      return "figures";
    case PagePanel::None:
      break;
  }
  return "none";
}

// JSON inside a script element: no "</script", no "<!--", whatever the names
// hold. The three characters only occur inside strings, where the escapes
// mean the same.
std::string scriptSafe(const std::string& json)
{
  std::string safe;
  // Room for text that needs no escaping; each escape adds five characters, so the string may
  // still grow.
  safe.reserve(json.size());
  for (char c : json)
  {
    switch (c)
    {
      case '<':
        safe += "\\u003c";
        break;
      case '>':
        safe += "\\u003e";
        break;
      case '&':
        safe += "\\u0026";
        break;
      default:
        safe += c;
    }
  }
  return safe;
}

// A gzip stream (not zlib's own format): the browser's DecompressionStream
// takes "gzip". The fastest level: on the reference data it is 1% larger
// than the best and ten times quicker (0.2 s against 2.4 s), and the viewer
// writes a page while its window waits.
std::string gzipped(const std::string& bytes)
{
  z_stream stream{};
  // 15 asks for the largest window, 32 KB, and zlib takes the added 16 as the request for a gzip
  // header and trailer.
  constexpr int gzipWindowBits = 15 + 16;
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
  {
    throw std::runtime_error("cannot start compressing");
  }
  // deflate() gets a single call, so the buffer must hold the whole stream from the start;
  // deflateBound() gives the worst case for these settings.
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Comes before the status check so that zlib's memory is freed on the throwing path too.
  deflateEnd(&stream);
  if (status != Z_STREAM_END)
  {
    throw std::runtime_error("compressing failed");
  }
  return out;
}

std::string base64(const std::string& bytes)
{
  // Three bytes, or what is left of three at the end, become four characters: 4 bytes give (4 + 2)
  // / 3 * 4 = 8.
  std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
  const unsigned long length = vtkBase64Utilities::Encode(
    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
    reinterpret_cast<unsigned char*>(encoded.data()), 0);
  encoded.resize(length);
  return encoded;
}
}

std::string pageStateJson(const PageState& state)
{
  Json::Value json;
  json["dataset"] = state.dataset;
  json["mode"] = state.mode;
  // A mode's opacities are keyed by the volumes' names, which the page's
  // script finds among the models.
  const std::optional<std::size_t> control = roleIndex(state.layout, DatasetRole::Control);
  const std::optional<std::size_t> deprived = roleIndex(state.layout, DatasetRole::Deprived);
  for (std::size_t m = 0; m < displayModes.size(); ++m)
  {
    const DisplayMode& mode = displayModes[m];
    Json::Value entry;
    // Labels are matched by index, so a list shorter than the table overrides only its first
    // entries and the table's own labels serve for the rest.
    entry["label"] = m < state.modeLabels.size() ? state.modeLabels[m] : std::string(mode.label);
    if (deprived)
    {
      entry[state.layout.models[*deprived].name] = mode.deprivedOpacity;
    }
    if (control)
    {
      entry[state.layout.models[*control].name] = mode.controlOpacity;
    }
    json["modes"].append(entry);
  }
  // at() throws std::out_of_range for a mode outside the table; a negative one turns into a huge
  // index in the cast and throws as well.
  const DisplayMode& shownMode = displayModes.at(static_cast<std::size_t>(state.mode));
  for (std::size_t m = 0; m < state.layout.models.size(); ++m)
  {
    const DatasetModel& model = state.layout.models[m];
    Json::Value entry;
    entry["name"] = model.name;
    entry["role"] = roleName(model.role);
    // A zero row becomes an empty string; without the test it would be a string of one NUL
    // character.
    entry["row"] = model.row ? std::string(1, model.row) : std::string();
    entry["arc"] = model.arc;
    entry["color"] = colorOf(model.colour);
    // The model's own opacity holds only for roles the display mode does not govern; the two
    // volumes take theirs from the mode shown.
    double opacity = model.opacity;
    if (model.role == DatasetRole::Control)
    {
      opacity = shownMode.controlOpacity;
    }
    else if (model.role == DatasetRole::Deprived)
    {
      opacity = shownMode.deprivedOpacity;
    }
    entry["opacity"] = opacity;
    // A model past the end of the list counts as not shown.
    entry["shown"] = m < state.shown.size() && state.shown[m];
    json["models"].append(entry);
  }
  // Set even when nothing is missing, so that the page's script finds an empty array and not an
  // absent key.
  json["missing"] = Json::Value(Json::arrayValue);
  for (const MissingFile& missing : state.missing)
  {
    Json::Value entry;
    entry["file"] = missing.file;
    entry["reason"] = missing.reason;
    json["missing"].append(entry);
  }
  // The labels name two barrels where the reference layout has them.
  json["labels"] = Json::Value(Json::arrayValue);
  const std::size_t labels = state.layout.datasetFile.empty() ? labelTable.size() : 0;
  for (std::size_t l = 0; l < labels; ++l)
  {
    const LabelRow& label = labelTable[l];
    Json::Value entry;
    entry["text"] = label.text;
    entry["position"] = vector3(label.position);
    entry["scale"] = label.scale;
    entry["color"] = colorOf({ barrelColor.red, barrelColor.green, barrelColor.blue });
    json["labels"].append(entry);
  }
  json["axes"]["origin"] = vector3(axesOrigin);
  json["axes"]["length"] = axesLength;
  json["camera"] = cameraJson(state.camera);
  json["startCamera"] = cameraJson(state.startCamera);
  json["view"] = state.topView ? "top" : "start";
  json["panel"] = panelName(state.panel);
  json["credit"] = creditText;
  json["figures"] = state.figures;
  if (!state.simplified.empty())
  {
    json["simplified"] = state.simplified;
  }
  json["window"].append(windowSize[0]);
  json["window"].append(windowSize[1]);

  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // 17 significant digits bring every double back exactly, so the camera opens where it stood.
  builder["precision"] = 17;
  builder["emitUTF8"] = true;
  // Escaping has to follow the writing: done on the names beforehand, the writer would double the
  // backslashes and the page would show the escapes as text.
  return scriptSafe(Json::writeString(builder, json));
}

std::string scenePage(const PageState& state, const std::string& glb)
{
  std::string page =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    // The page asks for nothing outside itself: no request can leave it.
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data: blob:\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Pexora</title>\n"
    "</head>\n"
    "<body>\n"
    "<script id=\"pexora-scene\" type=\"application/json\">";
  page += pageStateJson(state);
  page += "</script>\n<script id=\"pexora-model\" type=\"application/octet-stream\">";
  // Base64 has no "<", so this text cannot end its element and needs no escaping.
  page += base64(gzipped(glb));
  page += "</script>\n<script>\n";
  // The script comes last because an inline script runs as soon as it is parsed, and both data
  // elements must exist by then. It is appended by length and unescaped, so the bundle must not
  // hold "</script".
  page.append(pageBundle, pageBundleSize);
  page += "\n</script>\n</body>\n</html>\n";
  return page;
}
}
