/*
 * Cuts VRML text into tokens that are views into that text, so the text has to outlive them. A
 * scan skips blanks and comments, records whether a line break was among them, and tells the
 * token's kind from its first one or two characters. Both sources give one token of lookahead: the
 * lexer holds a scanned token until next() hands it out, while the list leaves its index where it
 * is.
 */
#include "VrmlTokens.h"

#include <algorithm>
#include <array>

namespace pexora::vrml
{
namespace
{
// Characters that end a word or number: VRML's whitespace (commas too),
// comments, strings, brackets and braces.
constexpr std::array<bool, 256> delimiters = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view(" \t\r\n\f\v,#\"[]{}"))
  {
    table[c] = true;
  }
  return table;
}();

// Whitespace and commas: delimiters that are no token of their own.
bool isBlank(char c)
{
  return delimiters[static_cast<unsigned char>(c)] && c != '#' && c != '"' && c != '[' &&
    c != ']' && c != '{' && c != '}';
}
}

bool isWord(const Token& token, std::string_view text)
{
  return token.kind == Token::Word && token.text == text;
}

Lexer::Lexer(std::string_view text, size_t start)
  : Text(text)
  , Position(start)
{
}

bool Lexer::next(Token& token)
{
  if (this->HasPeeked)
  {
    this->HasPeeked = false;
    token = this->Peeked;
    return true;
  }
  return this->scan(token);
}

bool Lexer::peek(Token& token)
{
  if (!this->HasPeeked)
  {
    // At the end of the text this stays false and token receives an old lookahead, so callers must
    // go by the result.
    this->HasPeeked = this->scan(this->Peeked);
  }
  token = this->Peeked;
  return this->HasPeeked;
}

bool Lexer::scan(Token& token)
{
  const std::string_view text = this->Text;
  size_t at = this->Position;
  bool newline = false;
  while (at < text.size())
  {
    const char c = text[at];
    if (c == '\n')
    {
      newline = true;
      ++at;
    }
    else if (c == '#')
    {
      const size_t end = text.find('\n', at);
      // Stops on the line break itself, so that the next round notes it as a newline.
      at = end == std::string_view::npos ? text.size() : end;
    }
    else if (isBlank(c))
    {
      ++at;
    }
    else
    {
      break;
    }
  }
  this->Position = at;
  if (at >= text.size())
  {
    return false;
  }
  token.newlineBefore = newline;
  const size_t start = at;
  const char c = text[at];
  switch (c)
  {
    case '{': token.kind = Token::OpenBrace; ++at; break;
    case '}': token.kind = Token::CloseBrace; ++at; break;
    case '[': token.kind = Token::OpenBracket; ++at; break;
    case ']': token.kind = Token::CloseBracket; ++at; break;
    case '"':
      token.kind = Token::String;
      for (++at; at < text.size() && text[at] != '"'; ++at)
      {
        // Skips the character after a backslash, so an escaped quote does not end the string.
        at += text[at] == '\\';
      }
      // Takes in the closing quote; the clamp covers a string that the text's end cuts off.
      at = std::min(at + 1, text.size());
      break;
    default:
    {
      while (at < text.size() && !delimiters[static_cast<unsigned char>(text[at])])
      {
        ++at;
      }
      // `-5` and `-.5` are numbers, but `-x` and a lone `-` are words.
      const char next = at > start + 1 ? text[start + 1] : ' ';
      const bool sign = c == '+' || c == '-' || c == '.';
      token.kind = (c >= '0' && c <= '9') || (sign && ((next >= '0' && next <= '9') || next == '.'))
        ? Token::Number
        : Token::Word;
    }
  }
  token.text = text.substr(start, at - start);
  this->Position = at;
  return true;
}

TokenList::TokenList(const std::vector<Token>& tokens)
  : Tokens(tokens)
{
}

bool TokenList::next(Token& token)
{
  if (!this->peek(token))
  {
    return false;
  }
  ++this->Next;
  return true;
}

bool TokenList::peek(Token& token)
{
  if (this->Next >= this->Tokens.size())
  {
    return false;
  }
  token = this->Tokens[this->Next];
  return true;
}
}
