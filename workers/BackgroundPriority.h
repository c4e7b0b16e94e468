#ifndef PEXORA_BACKGROUND_PRIORITY_H
#define PEXORA_BACKGROUND_PRIORITY_H

namespace pexora
{
// Lowers the calling thread's scheduling priority for good (on Linux a
// thread's nice value is its own, and the threads it starts inherit it), so
// that work the window does not wait for (decimated copies, figures,
// locators) leaves the processor to the thread that answers input first. On
// two cores that thread would otherwise get a third of one.
void runInBackground();
}

#endif
