#include "GroupChart.h"
#include "GroupFigures.h"
#include "GroupMap.h"
#include "MapColors.h"
#include "OffscreenViewer.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGReader.h>
#include <vtkWindowToImageFilter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Two groups of two animals with three barrels: P, whose deprived share is
// 10 points higher in group B; N, 4 points lower; M, which no animal of
// group B has a value for. Barrels at x = -600, 0 and 600, 200 um wide and
// 100 um deep. Each animal's figures as PexoraMeasure writes them.
std::string animalRows(const std::string& animal, const std::string& group, double p, double n, const char* m)
{
  std::string rows = animal + ",dataset,group,NA," + group + "\n";
  const struct
  {
    const char* name;
    double x;
    std::string share;
  } barrels[] = { { "P", -600, std::to_string(p) }, { "N", 0, std::to_string(n) }, { "M", 600, m } };
  for (const auto& barrel : barrels)
  {
    const std::string prefix = animal + "," + barrel.name + ",";
    rows += prefix + "centroid_x," + std::to_string(barrel.x) + ",um\n";
    rows += prefix + "centroid_y,0,um\n";
    rows += prefix + "bounds_xmin," + std::to_string(barrel.x - 100) + ",um\n";
    rows += prefix + "bounds_xmax," + std::to_string(barrel.x + 100) + ",um\n";
    rows += prefix + "bounds_ymin,-50,um\n";
    rows += prefix + "bounds_ymax,50,um\n";
    rows += prefix + "control_share,5,%\n";
    rows += prefix + "deprived_share," + barrel.share + ",%\n";
  }
  return rows;
}

std::vector<pexora::GroupBarrel> threeBarrels(const fs::path& folder)
{
  const fs::path table = folder / "animals.csv";
  std::ofstream(table) << "dataset,subject,figure,value,unit\n"
                       << animalRows("a1", "sham", 20, 30, "7") << animalRows("a2", "sham", 22, 32, "9")
                       << animalRows("b1", "trimmed", 31, 25, "NA") << animalRows("b2", "trimmed", 31, 29, "NA");
  pexora::SummaryInput input;
  std::string why;
  EXPECT_TRUE(pexora::readSummaryTables({ table.string() }, input, why)) << why;
  return pexora::groupBarrels(input, "deprived_share");
}

bool near(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
  return std::abs(a[0] - b[0]) < 0.02 && std::abs(a[1] - b[1]) < 0.02 && std::abs(a[2] - b[2]) < 0.02;
}

TEST(GroupFigures, AreEachGroupsMeansAtTheAnimalsMeanPlaces)
{
  pexora::test::ScratchHome home;
  const std::vector<pexora::GroupBarrel> barrels = threeBarrels(home.path());
  ASSERT_EQ(barrels.size(), 3u);
  EXPECT_EQ(barrels[0].name, "P");
  EXPECT_DOUBLE_EQ(barrels[0].meanA, 21);
  EXPECT_DOUBLE_EQ(barrels[0].meanB, 31);
  EXPECT_DOUBLE_EQ(barrels[0].difference(), 10);
  EXPECT_DOUBLE_EQ(barrels[0].semA, 1); // sd sqrt(2) over sqrt(2)
  EXPECT_DOUBLE_EQ(barrels[0].semB, 0);
  EXPECT_DOUBLE_EQ(barrels[1].difference(), -4);
  EXPECT_EQ(barrels[2].nA, 2u);
  EXPECT_EQ(barrels[2].nB, 0u);
  EXPECT_TRUE(std::isnan(barrels[2].difference()));
  EXPECT_DOUBLE_EQ(barrels[2].centre[0], 600);
  EXPECT_DOUBLE_EQ(barrels[2].halfSize[0], 100);
  EXPECT_DOUBLE_EQ(barrels[2].halfSize[1], 50);
}

// Each barrel in the colour of its difference on the diverging scale, seen
// where the barrel lies: a rise red, a fall blue (paler, for 4 against the
// scale's 10), a barrel no animal of a group has grey.
TEST(GroupMap, ColoursEachBarrelByTheGroupsDifference)
{
  pexora::test::ScratchHome home;
  pexora::GroupMap map({ "Deprived share", "% of deprived", "sham", "trimmed", threeBarrels(home.path()) }, 400);
  vtkNew<vtkWindowToImageFilter> grabber;
  grabber->SetInput(map.window());
  grabber->ReadFrontBufferOff();
  grabber->Update();
  vtkImageData* image = grabber->GetOutput();
  const auto pixel = [image](const std::array<double, 2>& at) {
    // Halfway between the centre, where the value is printed, and the rim.
    const auto* rgb = static_cast<unsigned char*>(
      image->GetScalarPointer(static_cast<int>(at[0]) - 10, static_cast<int>(at[1]), 0));
    return std::array<double, 3>{ rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0 };
  };
  const std::array<double, 3> rise = pixel(map.pixelOf(0));
  const std::array<double, 3> fall = pixel(map.pixelOf(1));
  const std::array<double, 3> none = pixel(map.pixelOf(2));
  EXPECT_TRUE(near(rise, pexora::divergingHigh)) << rise[0] << " " << rise[1] << " " << rise[2];
  EXPECT_GT(fall[2], fall[0] + 0.1) << fall[0] << " " << fall[1] << " " << fall[2];
  EXPECT_GT(fall[1], pexora::divergingLow[1] + 0.1) << "a fall of 4 against 10 is paler than the scale's end";
  EXPECT_TRUE(near(none, pexora::undefinedColor)) << none[0] << " " << none[1] << " " << none[2];
  EXPECT_TRUE(near(map.fillOf(2), pexora::undefinedColor));
}

// The chart: each group's dots in its colour, A blue left of B red.
TEST(GroupChart, DrawsBothGroupsMeansInTheirColours)
{
  pexora::test::ScratchHome home;
  const fs::path file = home.path() / "chart.png";
  ASSERT_TRUE(
    pexora::writeGroupChart(threeBarrels(home.path()), "Deprived share", "%", "sham", "trimmed", 640, 400, file));
  vtkNew<vtkPNGReader> reader;
  reader->SetFileName(file.c_str());
  reader->Update();
  vtkImageData* image = reader->GetOutput();
  int dimensions[3];
  image->GetDimensions(dimensions);
  ASSERT_EQ(dimensions[0], 640);
  // Pixels of each group's colour under each barrel's tick (P, N, M from
  // the left: thirds of the plot), the legend's box in the upper right left
  // out.
  int blue[3] = { 0, 0, 0 };
  int red[3] = { 0, 0, 0 };
  for (int y = 0; y < dimensions[1]; ++y)
  {
    for (int x = 0; x < dimensions[0]; ++x)
    {
      if (x > dimensions[0] * 4 / 5 && y > dimensions[1] * 4 / 5)
      {
        continue;
      }
      const auto* rgb = static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0));
      const std::array<double, 3> c = { rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0 };
      const int third = std::min(2, 3 * x / dimensions[0]);
      blue[third] += near(c, pexora::divergingLow) ? 1 : 0;
      red[third] += near(c, pexora::divergingHigh) ? 1 : 0;
    }
  }
  for (int barrel = 0; barrel < 3; ++barrel)
  {
    EXPECT_GT(blue[barrel], 20) << "group A's dot of barrel " << barrel;
  }
  EXPECT_GT(red[0], 20);
  EXPECT_GT(red[1], 20);
  EXPECT_EQ(red[2], 0) << "group B has no value for M";
}
}
