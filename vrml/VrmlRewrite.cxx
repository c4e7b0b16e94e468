// The PROTO half of the rewrite: declarations taken out, instances expanded;
// every token that remains goes to the re-spacing TokenWriter.
#include "VrmlRewrite.h"

#include "QuotedText.h"
#include "TokenWriter.h"
#include "VrmlTokens.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace pexora
{
namespace
{
using vrml::isWord;
using vrml::Token;
using vrml::TokenList;
using vrml::TokenSource;

// How many numbers one value of a PROTO field's declared type holds.
size_t numbersOfDeclaredType(std::string_view type)
{
  const std::string_view base = type.size() > 2 ? type.substr(2) : type;
  if (base == "Vec3f" || base == "Color")
  {
    return 3;
  }
  if (base == "Vec2f")
  {
    return 2;
  }
  if (base == "Rotation")
  {
    return 4;
  }
  return 1;
}

// Where the bracketed or braced group opening at `from` ends (one past its
// closing token), or the end of the tokens.
size_t groupEnd(const std::vector<Token>& tokens, size_t from)
{
  int depth = 0;
  for (size_t i = from; i < tokens.size(); ++i)
  {
    depth += tokens[i].kind == Token::OpenBrace || tokens[i].kind == Token::OpenBracket;
    depth -= tokens[i].kind == Token::CloseBrace || tokens[i].kind == Token::CloseBracket;
    if (depth == 0)
    {
      return i + 1;
    }
  }
  return tokens.size();
}

// Where the PROTO or EXTERNPROTO declaration starting at `at` ends.
size_t declarationEnd(const std::vector<Token>& tokens, size_t at)
{
  if (isWord(tokens[at], "PROTO"))
  {
    return groupEnd(tokens, groupEnd(tokens, at + 2));
  }
  at = groupEnd(tokens, at + 2);
  // The URL: one string or a bracketed list of them.
  if (at < tokens.size() && tokens[at].kind == Token::OpenBracket)
  {
    return groupEnd(tokens, at);
  }
  return std::min(at + 1, tokens.size());
}

bool isDeclaration(const Token& token)
{
  return isWord(token, "PROTO") || isWord(token, "EXTERNPROTO");
}

struct ProtoField
{
  std::string_view kind; // field, exposedField, eventIn, eventOut
  std::string_view type;
  std::string_view name;
  std::vector<Token> value; // the default, empty for events
};

struct Proto
{
  std::vector<ProtoField> fields;
  std::vector<Token> body;
};

// Instances inside PROTO bodies that refer to themselves must end somewhere.
constexpr int maximumExpansionDepth = 64;

class ProtoExpander
{
public:
  ProtoExpander(std::string& out, size_t limit)
    : Out(out)
    , Limit(limit)
    , Output(out)
  {
  }

  // Writes the tokens of `in`, taking PROTO declarations and expanding
  // instances. False with Problem set when it cannot go on.
  bool run(TokenSource& in, int depth)
  {
    Token token;
    while (in.next(token))
    {
      if (this->Out.size() > this->Limit)
      {
        return this->fail("its rewrite grows past " + std::to_string(this->Limit >> 20) + " MB");
      }
      if (isWord(token, "PROTO") && !this->declareProto(in))
      {
        return false;
      }
      if (isWord(token, "PROTO"))
      {
        continue;
      }
      // A DEF names the instance: it goes to the node the instance becomes.
      Token name, next;
      if (isWord(token, "DEF") && in.next(name))
      {
        if (!in.next(next))
        {
          this->Output.write(token);
          this->Output.write(name);
          break;
        }
        const Proto* proto = this->instanceOf(next, in);
        if (proto)
        {
          if (!this->expand(next, *proto, in, depth, &name))
          {
            return false;
          }
          continue;
        }
        this->Output.write(token);
        this->Output.write(name);
        token = next;
      }
      const Proto* proto = this->instanceOf(token, in);
      if (proto)
      {
        if (!this->expand(token, *proto, in, depth, nullptr))
        {
          return false;
        }
        continue;
      }
      this->Output.write(token);
    }
    return true;
  }

  void lineBreak() { this->Output.lineBreak(); }

  void finish() { this->Output.finish(); }

  std::string Problem;

private:
  bool fail(std::string problem)
  {
    this->Problem = std::move(problem);
    return false;
  }

  // The PROTO that `token` starts an instance of, or none.
  const Proto* instanceOf(const Token& token, TokenSource& in)
  {
    Token next;
    const auto proto = token.kind == Token::Word ? this->Protos.find(token.text) : this->Protos.end();
    return proto != this->Protos.end() && in.peek(next) && next.kind == Token::OpenBrace
      ? &proto->second
      : nullptr;
  }

  // Copies one bracketed or braced group, from its opening token on.
  static bool readGroup(TokenSource& in, std::vector<Token>& out)
  {
    int depth = 0;
    Token token;
    while (in.next(token))
    {
      out.push_back(token);
      depth += token.kind == Token::OpenBrace || token.kind == Token::OpenBracket;
      depth -= token.kind == Token::CloseBrace || token.kind == Token::CloseBracket;
      if (depth == 0)
      {
        return true;
      }
    }
    return false;
  }

  // One field value of the given type: a bracketed list, a node, or as many
  // bare numbers as one value holds.
  static bool readValue(TokenSource& in, std::string_view type, std::vector<Token>& out)
  {
    Token token;
    if (!in.peek(token))
    {
      return false;
    }
    if (token.kind == Token::OpenBracket)
    {
      return readGroup(in, out);
    }
    if (token.kind == Token::Number)
    {
      size_t count = numbersOfDeclaredType(type);
      for (size_t i = 0; i < count && in.peek(token) && token.kind == Token::Number; ++i)
      {
        in.next(token);
        out.push_back(token);
        if (type == "SFImage" && i == 2)
        {
          // width, height, components, then width * height pixels
          count += std::strtoull(std::string(out[out.size() - 3].text).c_str(), nullptr, 0) *
            std::strtoull(std::string(out[out.size() - 2].text).c_str(), nullptr, 0);
        }
      }
      return true;
    }
    in.next(token);
    out.push_back(token);
    if (isWord(token, "DEF") || isWord(token, "USE"))
    {
      if (!in.next(token))
      {
        return false;
      }
      out.push_back(token);
      if (isWord(out[out.size() - 2], "USE") || !in.next(token))
      {
        return isWord(out[out.size() - 2], "USE");
      }
      out.push_back(token);
    }
    // A node type is followed by its braced fields.
    if (token.kind == Token::Word && in.peek(token) && token.kind == Token::OpenBrace)
    {
      return readGroup(in, out);
    }
    return true;
  }

  bool declareProto(TokenSource& in)
  {
    Token name, token;
    if (!in.next(name) || name.kind != Token::Word || !in.next(token) ||
      token.kind != Token::OpenBracket)
    {
      return this->fail("a PROTO declaration in it is malformed");
    }
    const std::string incomplete =
      "the PROTO declaration of " + quotedText(name.text) + " in it is incomplete";
    Proto proto;
    while (in.next(token) && token.kind != Token::CloseBracket)
    {
      ProtoField field;
      field.kind = token.text;
      Token type, fieldName;
      if (!in.next(type) || !in.next(fieldName))
      {
        return this->fail(incomplete);
      }
      field.type = type.text;
      field.name = fieldName.text;
      if ((field.kind == "field" || field.kind == "exposedField") &&
        !readValue(in, field.type, field.value))
      {
        return this->fail(incomplete);
      }
      proto.fields.push_back(std::move(field));
    }
    if (token.kind != Token::CloseBracket || !in.peek(token) || token.kind != Token::OpenBrace ||
      !readGroup(in, proto.body))
    {
      return this->fail(incomplete);
    }
    // Without its own braces the body is what remains.
    proto.body.erase(proto.body.begin());
    proto.body.pop_back();
    this->Protos[name.text] = std::move(proto);
    return true;
  }

  // Replaces one instance by the first node of the body, named by the
  // instance's DEF when it has one (`defName`).
  bool expand(const Token& name, const Proto& proto, TokenSource& in, int depth, const Token* defName)
  {
    if (depth >= maximumExpansionDepth)
    {
      return this->fail("its PROTO instances nest more than " +
        std::to_string(maximumExpansionDepth) + " deep");
    }
    const std::string protoName = quotedText(name.text);
    Token token;
    in.next(token); // the opening brace
    std::map<std::string_view, std::vector<Token>> values;
    while (in.next(token) && token.kind != Token::CloseBrace)
    {
      const ProtoField* field = nullptr;
      for (const ProtoField& candidate : proto.fields)
      {
        field = candidate.name == token.text ? &candidate : field;
      }
      if (!field)
      {
        return this->fail("an instance of " + protoName + " in it sets " +
          quotedText(token.text) + ", which " + protoName + " does not declare");
      }
      std::vector<Token>& value = values[field->name];
      value.clear();
      if (!readValue(in, field->type, value))
      {
        return this->fail("an instance of " + protoName + " in it is incomplete");
      }
    }
    if (token.kind != Token::CloseBrace)
    {
      return this->fail("an instance of " + protoName + " in it is incomplete");
    }

    std::vector<Token> body;
    body.reserve(proto.body.size());
    for (size_t i = 0; i < proto.body.size(); ++i)
    {
      const Token& bodyToken = proto.body[i];
      if (isDeclaration(bodyToken) && i + 2 < proto.body.size())
      {
        // A PROTO declared in the body has IS links of its own.
        const size_t end = declarationEnd(proto.body, i);
        body.insert(body.end(), proto.body.begin() + static_cast<std::ptrdiff_t>(i),
          proto.body.begin() + static_cast<std::ptrdiff_t>(end));
        i = end - 1;
        continue;
      }
      if (!isWord(bodyToken, "IS") || i + 1 == proto.body.size())
      {
        body.push_back(bodyToken);
        continue;
      }
      const std::string_view linked = proto.body[++i].text;
      const auto given = values.find(linked);
      const std::vector<Token>* value = given != values.end() ? &given->second : nullptr;
      for (const ProtoField& field : proto.fields)
      {
        value = !value && field.name == linked ? &field.value : value;
      }
      if (value && !value->empty())
      {
        body.insert(body.end(), value->begin(), value->end());
      }
      else if (!body.empty())
      {
        body.pop_back(); // an event link: the inner event name goes with it
      }
    }
    const size_t first = firstNode(body);
    body.resize(nodeEnd(body, first));
    if (defName && first < body.size())
    {
      nameNode(body, first, *defName);
    }
    TokenList replay(body);
    return this->run(replay, depth + 1);
  }

  // Where the first node of a PROTO body starts, after the declarations
  // before it (which are kept): the other nodes of a body are not drawn.
  static size_t firstNode(const std::vector<Token>& body)
  {
    size_t at = 0;
    while (at + 2 < body.size() && isDeclaration(body[at]))
    {
      at = declarationEnd(body, at);
    }
    return at;
  }

  static size_t nodeEnd(const std::vector<Token>& body, size_t at)
  {
    if (at < body.size() && (isWord(body[at], "DEF") || isWord(body[at], "USE")))
    {
      if (isWord(body[at], "USE"))
      {
        return std::min(at + 2, body.size());
      }
      at += 2;
    }
    return at + 1 < body.size() ? groupEnd(body, at + 1) : body.size();
  }

  // Gives the node at `at` the instance's name: its own DEF name is replaced,
  // with the USEs of it in the body.
  static void nameNode(std::vector<Token>& body, size_t at, const Token& name)
  {
    Token def = name;
    def.text = "DEF";
    if (!isWord(body[at], "DEF") || at + 1 >= body.size())
    {
      body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), { def, name });
      return;
    }
    const std::string_view own = body[at + 1].text;
    for (size_t i = at; i + 1 < body.size(); ++i)
    {
      if ((isWord(body[i], "DEF") || isWord(body[i], "USE")) && body[i + 1].text == own)
      {
        body[i + 1].text = name.text;
      }
    }
  }

  std::string& Out;
  size_t Limit;
  vrml::TokenWriter Output;
  std::map<std::string_view, Proto> Protos;
};
}

VrmlRewrite rewriteVrml(std::string_view text, size_t outputLimit)
{
  VrmlRewrite result;
  result.text.reserve(text.size() + text.size() / 8);
  // The header line stays as it is: the importer checks it.
  size_t start = 0;
  if (text.substr(0, 5) == "#VRML")
  {
    start = std::min(text.find('\n'), text.size());
    result.text.assign(text.substr(0, start));
  }
  vrml::Lexer lexer(text, start);
  ProtoExpander rewriter(result.text, outputLimit);
  if (start > 0)
  {
    rewriter.lineBreak();
  }
  if (!rewriter.run(lexer, 0))
  {
    result.problem = rewriter.Problem;
    result.text.clear();
    return result;
  }
  rewriter.finish();
  result.ok = true;
  return result;
}
}
