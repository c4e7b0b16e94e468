#include "ExternProto.h"

#include "QuotedText.h"
#include "VrmlTokens.h"

#include <map>

namespace pexora
{
namespace
{
using vrml::isWord;
using vrml::Token;

// Skips one bracketed group whose opening token was just read.
bool skipGroup(vrml::Lexer& in)
{
  int depth = 1;
  Token token;
  while (depth > 0 && in.next(token))
  {
    depth += token.kind == Token::OpenBrace || token.kind == Token::OpenBracket;
    depth -= token.kind == Token::CloseBrace || token.kind == Token::CloseBracket;
  }
  return depth == 0;
}

// The first URL of a declaration's URL field: one string or a list of them.
std::string_view firstUrl(vrml::Lexer& in)
{
  Token token;
  if (!in.peek(token) || (token.kind != Token::String && token.kind != Token::OpenBracket))
  {
    return {};
  }
  in.next(token);
  if (token.kind == Token::OpenBracket && in.peek(token) && token.kind == Token::String)
  {
    in.next(token);
  }
  return token.kind == Token::String && token.text.size() >= 2 ? token.text.substr(1, token.text.size() - 2)
                                                               : std::string_view();
}
}

std::string externProtoReason(std::string_view text)
{
  // Most files never name it: a plain search spares them the tokens.
  if (text.find("EXTERNPROTO") == std::string_view::npos)
  {
    return {};
  }
  std::map<std::string_view, std::string_view> declared; // name, first URL
  vrml::Lexer in(text, 0);
  Token token, next;
  while (in.next(token))
  {
    if (isWord(token, "EXTERNPROTO"))
    {
      Token name;
      if (in.next(name) && in.next(next) && next.kind == Token::OpenBracket && skipGroup(in))
      {
        declared[name.text] = firstUrl(in);
      }
      continue;
    }
    const auto found = token.kind == Token::Word ? declared.find(token.text) : declared.end();
    if (found != declared.end() && in.peek(next) && next.kind == Token::OpenBrace)
    {
      const std::string where = found->second.empty() ? std::string("another file")
                                                      : "\"" + quotedText(found->second) + "\"";
      return "it needs another file: " + quotedText(found->first) + " is an EXTERNPROTO defined in " +
        where + ", which is not fetched";
    }
  }
  return {};
}
}
