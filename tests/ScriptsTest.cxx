// The newcomer's path: scripts/run.sh first, then scripts/test.sh, in the
// same build folder. The scripts' own configure and ctest steps (from
// scripts/common.sh) run on a scratch build tree; configuring is enough to
// see whether ctest would find the suite.
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

struct Shell
{
  int status;
  std::string output;
};

// Runs bash with the scripts' helpers loaded, in a scratch home so that
// nothing lands in the real one. The sanitizer build's preloaded GL driver is
// no business of cmake's.
Shell runWithHelpers(const fs::path& home, const std::string& commands)
{
  const std::string script =
    "source '" + std::string(pexora::test::sourceDir) + "/scripts/common.sh' && " + commands;
  std::string quoted;
  for (char c : script)
  {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  const std::string line = "env -u LD_PRELOAD HOME='" + home.string() + "' XDG_CACHE_HOME='" +
    (home / ".cache").string() + "' bash -c '" + quoted + "' 2>&1";
  Shell result{ -1, "" };
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe)
  {
    return result;
  }
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
  {
    result.output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string cachedValue(const fs::path& buildDir, const std::string& name)
{
  std::ifstream cache(buildDir / "CMakeCache.txt");
  const std::string prefix = name + ":";
  for (std::string line; std::getline(cache, line);)
  {
    if (line.rfind(prefix, 0) == 0)
    {
      return line.substr(line.find('=') + 1);
    }
  }
  return "";
}

int listedTests(const std::string& ctestListing)
{
  const std::string label = "Total Tests: ";
  const size_t at = ctestListing.find(label);
  return at == std::string::npos ? -1 : std::atoi(ctestListing.c_str() + at + label.size());
}

class ScratchTree : public testing::Test
{
protected:
  void SetUp() override
  {
    this->root = fs::temp_directory_path() / ("pexora-scripts-" + std::to_string(getpid()));
    fs::create_directories(this->root / "home");
    this->build = this->root / "build";
  }
  void TearDown() override { fs::remove_all(this->root); }

  Shell run(const std::string& commands)
  {
    return runWithHelpers(this->root / "home", "cd '" + this->root.string() + "' && " + commands);
  }

  fs::path root;
  fs::path build;
};

TEST_F(ScratchTree, RunShTreeHasNoTestsAndTheSuiteStepSaysSo)
{
  const Shell configured = this->run("configure_viewer build >/dev/null");
  ASSERT_EQ(configured.status, 0) << configured.output;
  EXPECT_EQ(cachedValue(this->build, "PEXORA_BUILD_TESTS"), "OFF");

  // The suite step of test.sh on a tree without tests: an error, not a pass.
  const Shell suite = this->run("run_ctest build");
  EXPECT_NE(suite.status, 0) << suite.output;
  EXPECT_NE(suite.output.find("No tests were found"), std::string::npos) << suite.output;
}

TEST_F(ScratchTree, TestShAfterRunShTurnsTheTestsOn)
{
  const Shell configured =
    this->run("configure_viewer build >/dev/null && configure_tests build >/dev/null");
  ASSERT_EQ(configured.status, 0) << configured.output;
  EXPECT_EQ(cachedValue(this->build, "PEXORA_BUILD_TESTS"), "ON");

  // Before the build the test programs show as placeholders and the process
  // tests by name; either way ctest has a suite to run.
  const Shell listing = this->run("cd build && ctest -N");
  ASSERT_EQ(listing.status, 0) << listing.output;
  EXPECT_GT(listedTests(listing.output), 0) << listing.output;
  EXPECT_NE(listing.output.find("viewer_process.reference"), std::string::npos) << listing.output;
}
}
