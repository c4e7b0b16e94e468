#ifndef PEXORA_FIGURES_TEXT_H
#define PEXORA_FIGURES_TEXT_H

#include "Figures.h"

#include <string>

namespace pexora
{
// The figures panel's text, in lines of one width for a fixed-width font:
// the two volumes (area, volume, centroid, or why volume and centroid are not
// defined), the deprived volume against the control volume, and each barrel
// column's share of both volumes with their difference. The volumes are
// named as their dataset names them.
std::string figuresText(const measure::DatasetFigures& figures, const std::string& controlName = "control",
  const std::string& deprivedName = "deprived");

// What the panel says while the figures are being computed.
std::string computingFiguresText();
// What it says when they could not be computed.
std::string figuresProblemText(const std::string& why);
}

#endif
