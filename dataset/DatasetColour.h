#ifndef PEXORA_DATASET_COLOUR_H
#define PEXORA_DATASET_COLOUR_H

// A model's colour as the dataset file writes it: "#rrggbb", or [r, g, b]
// with each part from 0 to 1 where the colour is not a whole number of
// 255ths.

#include "Dataset.h"

#include <optional>
#include <string>
#include <string_view>

namespace pexora
{
// Nothing unless the text is "#" and six hexadecimal digits (either case).
std::optional<Colour> colourFromHex(std::string_view text);

// The colour as the file writes it: "\"#rrggbb\"" when colourFromHex()
// gives it back exactly, otherwise "[r, g, b]" in the fewest digits that
// read back to the same floats.
std::string colourText(const Colour& colour);

// A number in the fewest digits that read back to the same value, always
// as a TOML float ("1.0", "0.7", "1e-05").
std::string floatText(double value);
std::string floatText(float value);
}

#endif
