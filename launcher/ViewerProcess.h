#pragma once

#include <string>

namespace pexora
{

// Enters workingDirectory (staying put if that fails), runs ./PexoraCore there
// with no arguments and the launcher's standard streams, and waits for it.
// Returns the viewer's exit status, 128 + N if signal N killed it, or 127 if it
// could not be started.
int runViewer(const std::string& workingDirectory);

} // namespace pexora
