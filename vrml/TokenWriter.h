#ifndef PEXORA_TOKEN_WRITER_H
#define PEXORA_TOKEN_WRITER_H

#include "VrmlTokens.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The re-spacing half of the rewrite (VrmlRewrite.h): tokens written back as
// text in the forms VTK's importer reads best.
namespace pexora::vrml
{
// Writes tokens back as text: one space or one line break between tokens,
// line breaks moved out of number tuples, brackets added around a bare
// one-value MF field.
class TokenWriter
{
public:
  explicit TokenWriter(std::string& out);

  void write(const Token& token);
  // The next token starts a line (the first after the header does).
  void lineBreak() { this->PendingNewline = true; }
  void finish();

private:
  struct Frame
  {
    enum Kind
    {
      Node,
      List,
      Value, // the numbers of a field value written without brackets
    };
    Kind kind;
    std::string_view type; // Node: its type name
    size_t tuple;          // numbers per value, 0 when not known
    bool bracketed;        // Value: brackets were added around it
    size_t count;          // numbers so far
  };

  std::string_view nodeType() const;
  void separate();
  void number(const Token& token);
  void closeValue();

  std::string& Out;
  std::vector<Frame> Frames;
  std::string_view LastWord;
  bool FieldWord = false; // the last token was a field name
  bool AfterDefOrUse = false;
  bool PendingNewline = false;
};
}

#endif
