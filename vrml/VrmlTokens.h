#ifndef PEXORA_VRML_TOKENS_H
#define PEXORA_VRML_TOKENS_H

#include <cstddef>
#include <string_view>
#include <vector>

// The tokens of VRML 2.0 text, for the rewrite (VrmlRewrite.h).
namespace pexora::vrml
{
struct Token
{
  enum Kind
  {
    Word,
    Number,
    String,
    OpenBrace,
    CloseBrace,
    OpenBracket,
    CloseBracket,
  };
  Kind kind = Word;
  std::string_view text; // always a view into the original text
  bool newlineBefore = false;
};

bool isWord(const Token& token, std::string_view text);

class TokenSource
{
public:
  virtual ~TokenSource() = default;
  virtual bool next(Token& token) = 0;
  virtual bool peek(Token& token) = 0;
};

// Splits the text into tokens, dropping whitespace, commas and comments and
// noting whether a line break came before each token. Strings keep their
// quotes and escapes.
class Lexer : public TokenSource
{
public:
  Lexer(std::string_view text, size_t start);
  bool next(Token& token) override;
  bool peek(Token& token) override;

private:
  bool scan(Token& token);

  std::string_view Text;
  size_t Position;
  Token Peeked;
  bool HasPeeked = false;
};

// Replays tokens kept from a PROTO body.
class TokenList : public TokenSource
{
public:
  explicit TokenList(const std::vector<Token>& tokens);
  bool next(Token& token) override;
  bool peek(Token& token) override;

private:
  const std::vector<Token>& Tokens;
  size_t Next = 0;
};
}

#endif
