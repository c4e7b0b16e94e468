#ifndef PEXORA_PLAIN_SCANNER_H
#define PEXORA_PLAIN_SCANNER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The words, numbers and strings of plain VRML 2.0 text, for the plain
// reader's grammar (PlainFaceSet.cxx). Each reads the next one or gives
// false: then the file is left to the importer. It takes only the forms that
// the importer reads safely, one token at a time, without a copy.
namespace pexora::vrml
{
class PlainScanner
{
public:
  // With `bytesRead`, how far the scanner has come is stored there every
  // few megabytes, and the whole text's size once it is read.
  PlainScanner(std::string_view text, std::atomic<std::uint64_t>* bytesRead);

  // Whether the text starts with `header`, followed by a space or a line
  // break; the header stays to be skipped as a comment.
  bool startsWithLine(std::string_view header) const;
  // Skips spaces, line breaks, commas and comments where they may stand;
  // false at anything that may not stand there.
  bool skip();
  bool atEnd() const { return this->At == this->End; }
  // Says how far the scanner has come.
  void mark();

  // Whether the next token starts with `c`; it is not taken.
  bool peek(char c);
  bool expect(char c);
  bool name(std::string_view& word);
  bool word(std::string_view expected);
  bool string();
  // `count` numbers on one line, each kept in `out` as a float if given.
  bool tuple(int count, std::vector<float>* out);
  // [ tuple, tuple ... ]
  bool tuples(int count, std::vector<float>* out);
  // [ integer, integer ... ]
  bool integers(std::vector<std::int32_t>& out);
  // [ "string", "string" ... ]
  bool strings();

private:
  const char* At;
  const char* const Start;
  const char* const End;
  std::atomic<std::uint64_t>* const BytesRead;
  const char* NextMark; // where the scanner next says how far it has come
  bool LineBreaks = true;
  bool Commas = false;

  // Inline, and used in PlainScanner.cxx only: the lists of a large file go
  // through them millions of times.
  bool skipBlanks();
  bool numbers(int count, std::vector<float>* out);
  bool number(double& value);
  bool integer(std::int32_t& value);
  template <typename Element>
  bool list(Element element);
};
}

#endif
