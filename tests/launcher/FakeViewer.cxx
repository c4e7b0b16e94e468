// Stand-in for PexoraCore in the launcher tests: records how the launcher
// started it, then ends the way the test asks through the environment.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace
{

std::string environmentText(const char* name)
{
  const char* value = std::getenv(name);
  return value ? value : "";
}

} // namespace

int main(int argc, char* argv[])
{
  // Reading to the end shows whether the launcher handed over its stdin.
  const std::string typed{ std::istreambuf_iterator<char>(std::cin),
    std::istreambuf_iterator<char>() };

  const std::string reportPath = environmentText("PEXORA_FAKE_REPORT");
  if (!reportPath.empty())
  {
    // NUL-separated, because the paths under test may hold newlines.
    std::ofstream report(reportPath, std::ios::binary);
    report << std::filesystem::current_path().string() << '\0' << typed << '\0';
    for (int i = 0; i < argc; ++i)
    {
      report << argv[i] << '\0';
    }
  }

  std::cout << environmentText("PEXORA_FAKE_STDOUT") << std::flush;
  std::cerr << environmentText("PEXORA_FAKE_STDERR") << std::flush;

  const std::string killedBy = environmentText("PEXORA_FAKE_SIGNAL");
  if (!killedBy.empty())
  {
    const int signalNumber = std::atoi(killedBy.c_str());
    // An ignored disposition could be inherited from the test harness.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
  }
  return std::atoi(environmentText("PEXORA_FAKE_EXIT").c_str());
}
