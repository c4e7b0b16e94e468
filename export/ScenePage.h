#ifndef PEXORA_SCENE_PAGE_H
#define PEXORA_SCENE_PAGE_H

// The scene as one self-contained web page for people without Pexora: the
// models as a compressed binary glTF inside it, the state to open with as
// JSON, and the page's script, which draws them with three.js. It makes no
// request of any kind, so it opens from a file with no network.

#include "Dataset.h"
#include "PageCamera.h"

#include <array>
#include <string>
#include <vector>

namespace pexora
{
enum class PagePanel
{
  None,
  Help,
  Figures,
};

// A model file that gave nothing to show, and why, as the console says it.
struct MissingFile
{
  std::string file;
  std::string reason;
};

struct PageState
{
  std::string dataset;             // the dataset folder's name, shown as text
  int mode = 0;                    // the display mode shown
  PageCamera camera = startPageCamera();
  PageCamera startCamera = startPageCamera(); // where "back to the start" goes
  bool topView = false;
  PagePanel panel = PagePanel::None;
  std::string figures;             // the figures panel's text
  // The models, in order: names, roles, places, colours.
  Dataset layout = builtInDataset();
  // The display modes' labels as the viewer shows them (its volumes by
  // their names); empty for the table's own.
  std::vector<std::string> modeLabels;
  std::vector<bool> shown;         // per model of the layout: it has faces
  std::vector<MissingFile> missing;
  // The models simplified for the page, with their counts; empty when
  // every model is whole (and the state as it was before budgets).
  std::string simplified;
};

// The page's bytes. `glb` is the models as a GLB file (quantized positions
// keep the page small); it is embedded gzipped, as base64.
std::string scenePage(const PageState& state, const std::string& glb);

// The state as the page reads it: JSON in which no character can end the
// script element that holds it.
std::string pageStateJson(const PageState& state);
}

#endif
