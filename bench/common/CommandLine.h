#ifndef PEXORA_BENCH_COMMAND_LINE_H
#define PEXORA_BENCH_COMMAND_LINE_H

#include <CLI/CLI.hpp>

#include <optional>

namespace bench
{
// Parses the command line into `app`'s options. Nothing when the program
// goes on; else the exit status it ends with: 0 after --help, 2 after one
// line on standard error naming the program and what it did not understand.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char* argv[]);
}

#endif
