#ifndef PEXORA_FILE_KIND_H
#define PEXORA_FILE_KIND_H

#include <string>
#include <string_view>

namespace pexora
{
// Whether the text starts with the VRML 2.0 header ("#VRML V2.0").
bool hasVrml2Header(std::string_view head);

// Whether the text reads as Wavefront OBJ: its first statement (comments
// and blank lines aside) is one of OBJ's keywords, and a vertex line follows.
bool looksLikeObj(std::string_view head);

// Why a file whose first bytes are `head` cannot be shown: one short reason,
// the text after "Cannot show <file>: " (lower-case start, no final period),
// naming what the file looks like. Empty when the text is VRML 2.0, or text
// that is not recognisably anything else (the importer may still read it).
// Gzip and byte-order marks are dealt with before (see ModelText.h); an empty
// head counts as an empty file.
std::string notVrml2Reason(std::string_view head);
}

#endif
