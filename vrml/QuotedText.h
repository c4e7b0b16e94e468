#ifndef PEXORA_QUOTED_TEXT_H
#define PEXORA_QUOTED_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace pexora
{
// A reason quotes at most this many characters of the file at a time: a name
// made of a long run of characters must not fill the console line.
constexpr size_t longestQuote = 40;

// Text of the file (a node type, a field or PROTO name, a URL) as a reason
// quotes it: its first `longestQuote` characters, then "..." when it goes on.
// Characters are counted as UTF-8 code points; a cut never splits one.
std::string quotedText(std::string_view fileText);

// The same for each word (run of non-blank characters) of a message that
// quotes the file here and there, such as the VRML parser's.
std::string quotedWords(std::string_view message);
}

#endif
