#pragma once

#include <optional>
#include <string>

namespace pexora
{

// Path of the running program as the operating system knows it, independent of
// argv[0]; empty where the system cannot tell.
std::optional<std::string> executablePath();

} // namespace pexora
