#ifndef PEXORA_BENCH_PEAK_MEMORY_H
#define PEXORA_BENCH_PEAK_MEMORY_H

namespace bench
{
// Peak resident set of this process, and of the largest child it has reaped,
// in KiB.
long peakResidentKib();
long childrenPeakResidentKib();
}

#endif
