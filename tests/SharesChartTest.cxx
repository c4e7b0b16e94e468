/*
 * Checks the shares chart by its pixels, then the order of its columns and the line of text for
 * what lies outside them. The chart is written as a PNG and read back, and barHeights measures the
 * bars of one colour from left to right. Heights are compared with the height of one known bar, so
 * the test needs no knowledge of where the axis lies. The tests of the order work on figures that
 * hold nothing but column names, with the rows, arcs and straddlers coming from the dataset.
 */
#include "SharesChart.h"
#include "TestPaths.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// In pixel columns: a run of 25 is a bar, one of 24 is dropped.
constexpr int minimumBarWidth = 25;

// Each bar's height in pixels: the most pixels of its colour in any pixel
// column, taken bar by bar from left to right. The legend's swatches are
// boxes of the same colours, narrower than any bar: left out.
std::vector<int> barHeights(vtkImageData* image, bool (*inBar)(const unsigned char*))
{
  int dimensions[3];
  image->GetDimensions(dimensions);
  std::vector<int> heights;
  // The run of coloured columns being measured, its tallest column and its width so far; both are
  // 0 between runs.
  int current = 0;
  int width = 0;
  for (int x = 0; x < dimensions[0]; ++x)
  {
    int column = 0;
    for (int y = 0; y < dimensions[1]; ++y)
    {
      column += inBar(static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0))) ? 1 : 0;
    }
    // A run lasts while its columns hold the colour, and the first column without it closes the
    // run. Columns counting 0, 120, 118, 0 make one run of height 120 and width 2, too narrow to
    // be kept.
    if (column > 0)
    {
      current = std::max(current, column);
      ++width;
    }
    else if (current > 0)
    {
      if (width >= minimumBarWidth)
      {
        heights.push_back(current);
      }
      current = 0;
      width = 0;
    }
  }
  return heights;
}

bool green(const unsigned char* p)
{
  // The limits let full colour through and keep out edge pixels blended with white: (0, 255, 0)
  // counts, (128, 255, 128) does not.
  return p[1] > 200 && p[0] < 60 && p[2] < 60;
}

bool red(const unsigned char* p)
{
  return p[0] > 200 && p[1] < 60 && p[2] < 60;
}

TEST(SharesChart, BarHeightsFollowTheSharesInTheirOrder)
{
  pexora::measure::DatasetFigures figures;
  const double control[] = { 10, 40, 20, 30 };
  const double deprived[] = { 30, 10, 50, 0 };
  const char* names[] = { "C1", "C2", "C3", "C4" };
  for (int c = 0; c < 4; ++c)
  {
    pexora::measure::ColumnFigures column;
    column.name = names[c];
    column.controlShare = control[c];
    column.deprivedShare = deprived[c];
    figures.columns.push_back(column);
  }
  // Outside all columns is a line of text, not a bar that sets the scale.
  figures.controlOutsideColumns = 0;
  figures.deprivedOutsideColumns = 90;

  // The process id keeps test runs going on side by side from writing the same file.
  const std::string path = std::string(pexora::test::testOutputDir) + "/SharesChart-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(pexora::writeSharesChart(figures, 800, 500, path));
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  // The reader holds the image in memory after Update, so the file can go before the bars are
  // measured.
  std::filesystem::remove(path);

  const std::vector<int> greens = barHeights(reader->GetOutput(), green);
  const std::vector<int> reds = barHeights(reader->GetOutput(), red);
  // Stops the test here if a bar is missing, as the loops below index the heights.
  ASSERT_EQ(greens.size(), 4u);
  ASSERT_EQ(reds.size(), 3u) << "no bar for 0 %, none outside the columns";
  // Control: 10, 40, 20, 30; deprived: 30, 10, 50.
  const double pixelsPerPoint = greens[1] / 40.0;
  // An axis up to 90 % could give at most 500 / 90 = 5.6 pixels per point in a picture 500 pixels
  // high, so more than 6 rules it out.
  EXPECT_GT(pixelsPerPoint, 6) << "40 % is a tall bar: the axis ends near 50 %, not at 90 %";
  const double expectedGreen[] = { 10, 40, 20, 30 };
  for (int c = 0; c < 4; ++c)
  {
    // If the 40 % bar is 320 pixels high, a point is 8 pixels, and the bars for 10, 20 and 30 %
    // must be 80, 160 and 240 high, give or take 3.
    EXPECT_NEAR(greens[c], expectedGreen[c] * pixelsPerPoint, 3) << "control bar " << c;
  }
  const double expectedRed[] = { 30, 10, 50 };
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(reds[c], expectedRed[c] * pixelsPerPoint, 3) << "deprived bar " << c;
  }
}

TEST(SharesChart, ColumnsComeAsAFieldIsRead)
{
  // Name, row, arc, straddler: as a dataset file gives them.
  struct Barrel
  {
    const char* name;
    // 0 for a barrel that stands in no row.
    char row;
    int arc;
    int straddler;
  };
  // Shuffled on purpose, so that the order given cannot pass for the order wanted.
  const Barrel field[] = {
    { "C1", 'C', 1, 0 },
    { "delta", 0, 0, 4 },
    { "x", 0, 0, 0 },
    { "C2", 'C', 2, 0 },
    { "A1", 'A', 1, 0 },
    { "alpha", 0, 0, 1 },
    { "E4", 'E', 4, 0 },
    { "B2", 'B', 2, 0 },
    { "y", 0, 0, 0 },
    { "B1", 'B', 1, 0 },
  };
  pexora::Dataset dataset;
  pexora::measure::DatasetFigures figures;
  for (const Barrel& barrel : field)
  {
    pexora::DatasetModel model;
    model.name = barrel.name;
    model.row = barrel.row;
    model.arc = barrel.arc;
    model.straddler = barrel.straddler;
    dataset.models.push_back(model);
    figures.columns.emplace_back().name = barrel.name;
  }
  // A volume named like a barrel is not one.
  pexora::DatasetModel volume;
  volume.name = "A0";
  volume.role = pexora::DatasetRole::Control;
  volume.row = 'A';
  // Put in front, the volume shifts the models against the columns: column 0 is C1, while model 0
  // is the volume. An index into one list does not fit the other.
  dataset.models.insert(dataset.models.begin(), volume);

  std::vector<std::string> names;
  for (const std::size_t c : pexora::fieldOrder(figures, dataset))
  {
    names.push_back(figures.columns[c].name);
  }
  // Rows go by letter and then by arc, straddlers follow by their number (alpha 1, delta 4), and
  // barrels with neither come last in the order given, x before y.
  EXPECT_EQ(names, (std::vector<std::string>{ "A1", "B1", "B2", "C1", "C2", "E4", "alpha", "delta", "x", "y" }));
}

TEST(SharesChart, ReferenceColumnsGoFromRowBToTheStraddlers)
{
  pexora::measure::DatasetFigures figures;
  for (const std::size_t m : pexora::barrelIndices(pexora::builtInDataset()))
  {
    figures.columns.emplace_back().name = pexora::builtInDataset().models[m].name;
  }
  std::string names;
  for (const std::size_t c : pexora::fieldOrder(figures, pexora::builtInDataset()))
  {
    names += figures.columns[c].name + " ";
  }
  EXPECT_EQ(names, "B1 B2 B3 B4 C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 BE GA DE ");
}

TEST(SharesChart, OutsideColumnsAsText)
{
  const double na = std::nan("");
  struct Case
  {
    double control;
    double deprived;
    const char* text;
  };
  // The shares are rounded to one decimal. 12.25 is exact in binary and so a true tie, which goes
  // to the even digit: 12.2. A share that is not a number reads NA, without a percent sign.
  const Case cases[] = {
    { 60.39781812998506, 58.80767290504042, "outside all columns: control 60.4 %, deprived 58.8 %" },
    { 0, 100, "outside all columns: control 0.0 %, deprived 100.0 %" },
    { na, 12.25, "outside all columns: control NA, deprived 12.2 %" },
  };
  for (const Case& c : cases)
  {
    pexora::measure::DatasetFigures figures;
    figures.controlOutsideColumns = c.control;
    figures.deprivedOutsideColumns = c.deprived;
    EXPECT_EQ(pexora::outsideColumnsText(figures), c.text);
  }
}
}
