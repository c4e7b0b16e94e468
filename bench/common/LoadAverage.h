#ifndef PEXORA_BENCH_LOAD_AVERAGE_H
#define PEXORA_BENCH_LOAD_AVERAGE_H

#include <string>

namespace bench
{
// The load average over 1, 5 and 15 minutes as /proc/loadavg gives it
// ("1.23 0.98 0.75"), or "unknown": on a shared machine the wall times say
// little without it.
std::string loadAverage();
}

#endif
