#ifndef PEXORA_VRML_REWRITE_H
#define PEXORA_VRML_REWRITE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace pexora
{
struct VrmlRewrite
{
  bool ok = false;
  std::string text;    // the rewritten file, when ok
  std::string problem; // why not, when not ok (the text after "Cannot show <file>: ")
};

// The rewrite stops past this many bytes of output (PROTO expansion grows).
constexpr size_t defaultRewriteLimit = size_t(1) << 30;

// Rewrites VRML 2.0 text into a form VTK's importer reads, with the same
// meaning, in one pass:
// - commas, tabs and comments become plain spaces, and line breaks inside a
//   number tuple (a coordinate, a colour, a rotation) move to its end; lists
//   of tuples get one comma between tuples; strings are kept as they are;
// - an MF field holding one value without brackets gets them (`point 1 2 3`
//   becomes `point [ 1 2 3 ]`), judged by the field and the node it is in;
// - PROTO declarations are removed and each instance is replaced by the first
//   node of the body (the other nodes of a body are not drawn in VRML97), its
//   IS references replaced by the instance's field values or the declared
//   defaults (event IS links are dropped); a PROTO declared inside a body
//   keeps its own IS links, and an instance's DEF name goes to that node;
// - EXTERNPROTO declarations stay as they are (instances of them are refused
//   before, see ExternProto.h).
// The header line is kept.
VrmlRewrite rewriteVrml(std::string_view text, size_t outputLimit = defaultRewriteLimit);
}

#endif
