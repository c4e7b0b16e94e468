#include "SharesChart.h"
#include "TestPaths.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int minimumBarWidth = 25;

// Each bar's height in pixels: the most pixels of its colour in any pixel
// column, taken bar by bar from left to right. The legend's swatches are
// boxes of the same colours, narrower than any bar: left out.
std::vector<int> barHeights(vtkImageData* image, bool (*inBar)(const unsigned char*))
{
  int dimensions[3];
  image->GetDimensions(dimensions);
  std::vector<int> heights;
  int current = 0;
  int width = 0;
  for (int x = 0; x < dimensions[0]; ++x)
  {
    int column = 0;
    for (int y = 0; y < dimensions[1]; ++y)
    {
      column += inBar(static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0))) ? 1 : 0;
    }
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
  figures.controlOutsideColumns = 0;
  figures.deprivedOutsideColumns = 10;

  const std::string path = std::string(pexora::test::testOutputDir) + "/SharesChart-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(pexora::writeSharesChart(figures, 800, 500, path));
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(path.c_str());
  reader->Update();
  std::filesystem::remove(path);

  const std::vector<int> greens = barHeights(reader->GetOutput(), green);
  const std::vector<int> reds = barHeights(reader->GetOutput(), red);
  ASSERT_EQ(greens.size(), 4u) << "no bar for 0 %";
  ASSERT_EQ(reds.size(), 4u);
  // Control: 10, 40, 20, 30 (no bar outside); deprived: 30, 10, 50, 10.
  const double pixelsPerPoint = greens[1] / 40.0;
  EXPECT_GT(pixelsPerPoint, 3) << "40 % is a tall bar";
  const double expectedGreen[] = { 10, 40, 20, 30 };
  for (int c = 0; c < 4; ++c)
  {
    EXPECT_NEAR(greens[c], expectedGreen[c] * pixelsPerPoint, 3) << "control bar " << c;
  }
  const double expectedRed[] = { 30, 10, 50, 10 };
  for (int c = 0; c < 4; ++c)
  {
    EXPECT_NEAR(reds[c], expectedRed[c] * pixelsPerPoint, 3) << "deprived bar " << c;
  }
}
}
