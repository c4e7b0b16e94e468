#ifndef PEXORA_CONSOLE_TEXT_H
#define PEXORA_CONSOLE_TEXT_H

#include <string>

namespace pexora
{
// A reason made fit for one console line: the importer quotes bytes of the
// file, which may be control characters, terminal codes or broken UTF-8.
// Those become '?'; valid UTF-8 stays.
std::string consoleLine(const std::string& text);
}

#endif
