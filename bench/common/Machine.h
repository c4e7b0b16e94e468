#ifndef PEXORA_BENCH_MACHINE_H
#define PEXORA_BENCH_MACHINE_H

#include <string>

namespace bench
{
struct Machine
{
  std::string cpu;         // model name from /proc/cpuinfo
  long cores = 0;          // online processors
  double memoryGib = 0;    // physical memory
  std::string loadAverage; // 1, 5 and 15 minutes, at the benchmark's start
  std::string display;     // the X display rendered on
};

Machine describeMachine();

// Bytes of all regular files in a folder.
double folderMib(const std::string& folder);
}

#endif
