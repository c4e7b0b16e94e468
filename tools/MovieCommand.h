#ifndef PEXORA_MOVIE_COMMAND_H
#define PEXORA_MOVIE_COMMAND_H

// PexoraExport's --movie: its options, and the movie of a dataset folder
// with the tool's console lines.

#include "TurntableMovie.h"

#include <CLI/CLI.hpp>

#include <string>

namespace pexora
{
struct MovieRequest
{
  std::string file; // empty: no movie asked for
  MovieSettings settings;
};

// --movie FILE.mp4, --seconds, --fps and --size; the display mode is the
// tool's --mode, shared with its other outputs.
void addMovieOptions(CLI::App& app, MovieRequest& request);

// Writes the movie of the dataset, its files within `folder`, at the display
// mode; prints "Saved movie:FILE" or the problem's one line. Returns the exit status: 0,
// or 1 when some model could not be read, the movie could not be written,
// ffmpeg is missing or there is no X display. An interrupt (SIGINT,
// SIGTERM) removes what was written and ends the program by that signal.
int writeMovie(const std::string& folder, const Dataset& dataset, const MovieRequest& request, int mode);
}

#endif
