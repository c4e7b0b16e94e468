#include "BackgroundPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// Against a thread at 0 the scheduler gives such a thread about a tenth of a
// shared core.
constexpr int backgroundNice = 10;
}

void runInBackground()
{
  // Best effort: a thread that stays at its priority only competes as before.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), backgroundNice);
}
}
