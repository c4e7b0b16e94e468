/*
 * Writes tokens back as text while a stack of frames records the open nodes, lists and bare field
 * values. Words set the state that tells whether the next number or bracket starts a field's
 * value, and the field table then says how many numbers belong together. finish() must come last,
 * to close a value still open and end the text. Node types and the last word are kept as views, so
 * the tokens' text must outlive their use here.
 */
#include "TokenWriter.h"

#include "VrmlFields.h"

namespace pexora::vrml
{
namespace
{
// How many numbers make one value of a field (0: not known, or a single
// number, which has nothing to keep together), and whether it is an MF field.
struct FieldShape
{
  size_t tuple;
  bool multiple;
};

FieldShape fieldShape(std::string_view node, std::string_view field)
{
  const std::optional<FieldType> type = fieldType(node, field);
  if (!type)
  {
    return { 0, false };
  }
  const auto numbers = static_cast<size_t>(numbersPerValue(*type));
  const bool multiple = isMultiple(*type);
  return { multiple || numbers > 1 ? numbers : 0, multiple };
}
}

TokenWriter::TokenWriter(std::string& out)
  : Out(out)
{
}

void TokenWriter::write(const Token& token)
{
  // A break inside a tuple stays pending until separate() runs: in a list of triples, "1 2", a
  // break and "3" come out as "1 2 3", with the break before the next triple.
  this->PendingNewline = this->PendingNewline || token.newlineBefore;
  if (token.kind == Token::Number)
  {
    this->number(token);
    return;
  }
  // Any other token ends a bare value. It is closed before the position is judged, so that the
  // enclosing node is on top again.
  if (!this->Frames.empty() && this->Frames.back().kind == Frame::Value)
  {
    this->closeValue();
  }
  const bool fieldPosition = !this->Frames.empty() && this->Frames.back().kind == Frame::Node;
  this->separate();
  this->Out += token.text;
  switch (token.kind)
  {
    case Token::Word:
    {
      const bool named = this->AfterDefOrUse;
      this->AfterDefOrUse = token.text == "DEF" || token.text == "USE";
      // The name after DEF or USE is no field, nor are DEF, USE and IS themselves, even where a
      // field could stand.
      this->FieldWord = fieldPosition && !named && !this->AfterDefOrUse && token.text != "IS";
      this->LastWord = token.text;
      return;
    }
    case Token::OpenBrace:
      this->Frames.push_back({ Frame::Node, this->LastWord, 0, false, 0 });
      break;
    case Token::OpenBracket:
    {
      const FieldShape shape =
        this->FieldWord ? fieldShape(this->nodeType(), this->LastWord) : FieldShape{ 0, false };
      this->Frames.push_back({ Frame::List, {}, shape.tuple, false, 0 });
      break;
    }
    case Token::CloseBrace:
    case Token::CloseBracket:
    {
      const Frame::Kind opened = token.kind == Token::CloseBrace ? Frame::Node : Frame::List;
      // A closing token that does not match the top frame is written but closes nothing.
      if (!this->Frames.empty() && this->Frames.back().kind == opened)
      {
        this->Frames.pop_back();
      }
      break;
    }
    default:
      break;
  }
  this->FieldWord = false;
  this->AfterDefOrUse = false;
}

void TokenWriter::finish()
{
  if (!this->Frames.empty() && this->Frames.back().kind == Frame::Value)
  {
    this->closeValue();
  }
  this->Out += '\n';
}

std::string_view TokenWriter::nodeType() const
{
  return this->Frames.empty() ? std::string_view() : this->Frames.back().type;
}

void TokenWriter::separate()
{
  this->Out += this->PendingNewline ? '\n' : ' ';
  this->PendingNewline = false;
}

void TokenWriter::number(const Token& token)
{
  if (this->FieldWord)
  {
    this->FieldWord = false;
    const FieldShape shape = fieldShape(this->nodeType(), this->LastWord);
    this->separate();
    // A bare "point 1 2 3" in a Coordinate becomes "point [ 1 2 3 ]"; closeValue() adds the end.
    const bool bracketed = shape.multiple && shape.tuple > 0;
    if (bracketed)
    {
      this->Out += "[ ";
    }
    this->Frames.push_back({ Frame::Value, {}, shape.tuple, bracketed, 0 });
  }
  else if (!this->Frames.empty() && this->Frames.back().kind != Frame::Node &&
    this->Frames.back().count > 0)
  {
    const Frame& frame = this->Frames.back();
    // With triples, "0 0 0 1 0 0" in a list becomes "0 0 0, 1 0 0". An unknown size (0) lets a
    // line break fall between any two numbers.
    if (frame.tuple == 0 || frame.count % frame.tuple == 0)
    {
      if (frame.tuple > 0 && frame.kind == Frame::List)
      {
        this->Out += ',';
      }
      this->separate();
    }
    else
    {
      this->Out += ' ';
    }
  }
  else
  {
    this->separate();
  }
  this->Out += token.text;
  this->AfterDefOrUse = false;
  if (this->Frames.empty() || this->Frames.back().kind == Frame::Node)
  {
    return;
  }
  Frame& frame = this->Frames.back();
  ++frame.count;
  // A value of unknown size stays open until a token other than a number, or finish(), closes it.
  if (frame.kind == Frame::Value && frame.tuple > 0 && frame.count == frame.tuple)
  {
    this->closeValue();
  }
}

void TokenWriter::closeValue()
{
  if (this->Frames.back().bracketed)
  {
    this->Out += " ]";
  }
  this->Frames.pop_back();
}
}
