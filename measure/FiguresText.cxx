/*
 * Lays out a dataset's figures as monospaced text for the viewer's panel. modelLine,
 * comparisonLines and columnLines each turn part of the figures into lines, and figuresText joins
 * them and hands them to panelText, which pads them to one width. Alignment rests on padded, which
 * counts characters instead of bytes, and on header and cells using the same column widths. A
 * change to one width has to be made in both.
 */
#include "FiguresText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace pexora
{
namespace
{
constexpr const char* title = "Figures (m: close)";
// 1000 cubed, as a millimetre is 1000 µm: a volume of 2.5e8 um3 is shown as 0.25 mm³. Areas use
// 1000 squared.
constexpr double cubicMicrometresPerMillimetre = 1e9;
constexpr double squareMicrometresPerMillimetre = 1e6;

// printf into a string; "n/a" in place of a figure that is not defined.
template <typename... Values>
std::string format(const char* pattern, Values... values)
{
  // One undefined value replaces the whole text, unit included, so a centroid with a NaN
  // coordinate gives a single "n/a". The values reach snprintf with their own types, so a pattern
  // with %f or %g needs doubles.
  for (double value : { static_cast<double>(values)... })
  {
    if (!std::isfinite(value))
    {
      return "n/a";
    }
  }
  char text[160];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

// Characters on screen: µ, ² and ³ take two bytes of UTF-8 but one place.
std::size_t places(const std::string& text)
{
  // Counts the bytes that start a character; UTF-8 continuation bytes have 10 as their top two
  // bits. "mm²" is four bytes but three places.
  return static_cast<std::size_t>(
    std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Text that is already as wide or wider comes back uncut, so a long name shifts the rest of its
// line.
std::string padded(std::string text, std::size_t width)
{
  const std::size_t used = places(text);
  if (used < width)
  {
    text.append(width - used, ' ');
  }
  return text;
}

// Holds references, so the strings must outlive it; figuresText's parameters do.
struct Names
{
  const std::string& control;
  const std::string& deprived;
};

std::string modelLine(const std::string& name, const measure::ModelFigures& model)
{
  std::string line = padded(name, 10);
  if (!model.hasGeometry)
  {
    // A model the dataset lacks says so; one whose file gave nothing, that.
    const bool absent = !model.undefinedWhy.empty() && model.undefinedWhy != "no geometry";
    return line + (absent ? "NA: " + model.undefinedWhy : std::string("no geometry"));
  }
  line += padded(format("%.4g mm²", model.area / squareMicrometresPerMillimetre), 13);
  // The area is defined for an open surface too, so it is already on the line; the reason then
  // takes the place of volume and centroid.
  if (!model.undefinedWhy.empty())
  {
    return line + model.undefinedWhy;
  }
  line += padded(format("%.4g mm³", model.volume / cubicMicrometresPerMillimetre), 13);
  return line + format("%.0f, %.0f, %.0f", model.centroid[0], model.centroid[1], model.centroid[2]);
}

std::vector<std::string> comparisonLines(const measure::Comparison& c, const Names& names)
{
  const std::string shift = format("%.1f, %.1f, %.1f µm", c.centroidShift[0], c.centroidShift[1],
    c.centroidShift[2]);
  return {
    names.deprived + " vs " + names.control,
    "  volume ratio    " + format("%.4f", c.volumeRatio),
    "  centroid shift  " + shift + " (" + format("%.1f µm", c.centroidShiftLength) + ")",
    "  Dice overlap    " + format("%.4f", c.dice),
    "  outside other   " + names.control + " " +
      format("%.4g mm³", c.controlOutsideDeprived / cubicMicrometresPerMillimetre) + ", " + names.deprived + " " +
      format("%.4g mm³", c.deprivedOutsideControl / cubicMicrometresPerMillimetre),
    "  surface dist.   max " + format("%.1f", c.hausdorff) + ", 95% " + format("%.1f", c.distanceP95) +
      ", mean " + format("%.1f µm", c.distanceMean),
  };
}

// The cell is 8 + 9 + 10 + 7 = 34 places wide. Shares of 12.34 and 12.31 differ by -0.03, which
// would print as -0.0 and is set to 0, shown as +0.0. With a NaN share the comparison is false,
// the difference stays NaN and prints as "n/a".
std::string columnCell(const std::string& name, double control, double deprived)
{
  // No "-0.0" for a difference that rounds to nothing.
  const double difference = std::abs(deprived - control) < 0.05 ? 0.0 : deprived - control;
  return padded(name, 8) + padded(format("%7.1f", control), 9) + padded(format("%8.1f", deprived), 10) +
    padded(format("%+6.1f", difference), 7);
}

// Two blocks side by side, so that the 19 columns and "outside" fit the
// panel's height.
std::vector<std::string> columnLines(const measure::DatasetFigures& figures, const Names& names)
{
  std::vector<std::string> cells;
  for (const measure::ColumnFigures& column : figures.columns)
  {
    cells.push_back(columnCell(column.name, column.controlShare, column.deprivedShare));
  }
  cells.push_back(columnCell("outside", figures.controlOutsideColumns, figures.deprivedOutsideColumns));
  const std::string header = padded("column", 8) + padded(names.control, 9) + padded(names.deprived, 10) +
    padded("  diff", 7);
  // Rounded up, so the left block takes the extra cell: 5 cells give 3 rows, with cells 0 to 2 on
  // the left, 3 and 4 on the right, and nothing beside the last.
  const std::size_t rows = (cells.size() + 1) / 2;
  std::vector<std::string> lines = { "share of each volume in a barrel's column (%)",
    header + "    " + header };
  for (std::size_t row = 0; row < rows; ++row)
  {
    std::string line = cells[row];
    if (row + rows < cells.size())
    {
      // 34 is the width of columnCell's result and of the header, so the right block starts under
      // its own header.
      line = padded(line, 34) + "    " + cells[row + rows];
    }
    lines.push_back(line);
  }
  return lines;
}

// Every line as wide as the widest, with a space either side: centred, the
// lines stay aligned, and the text keeps off the frame.
std::string panelText(const std::vector<std::string>& lines)
{
  // The width has to be known before the first line is written, hence the separate pass.
  std::size_t width = 0;
  for (const std::string& line : lines)
  {
    width = std::max(width, places(line));
  }
  std::ostringstream text;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    text << (i ? "\n " : " ") << padded(lines[i], width) << " ";
  }
  return text.str();
}
}

// The names are only for display: they replace "control" and "deprived" in the row labels and
// column heads.
std::string figuresText(
  const measure::DatasetFigures& figures, const std::string& controlName, const std::string& deprivedName)
{
  const Names names{ controlName, deprivedName };
  std::vector<std::string> lines = { title, "",
    padded("", 10) + padded("area", 13) + padded("volume", 13) + "centroid x, y, z (µm)",
    modelLine(controlName, figures.control), modelLine(deprivedName, figures.deprived), "" };
  for (const std::string& line : comparisonLines(figures.comparison, names))
  {
    lines.push_back(line);
  }
  lines.emplace_back();
  for (const std::string& line : columnLines(figures, names))
  {
    lines.push_back(line);
  }
  return panelText(lines);
}

// Shares the title and framing of the finished panel.
std::string computingFiguresText()
{
  return panelText({ title, "", "Computing figures ..." });
}

std::string figuresProblemText(const std::string& why)
{
  return panelText({ title, "", "The figures could not be computed: " + why });
}
}
