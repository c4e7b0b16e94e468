#ifndef PEXORA_EXTERN_PROTO_H
#define PEXORA_EXTERN_PROTO_H

#include <string>
#include <string_view>

namespace pexora
{
// Why VRML 2.0 text cannot be shown when it makes an instance of an
// EXTERNPROTO, whose nodes are in another file or at a URL (never fetched):
// the text after "Cannot show <file>: ", naming the PROTO and where it is.
// Empty when the text makes none (a declaration alone is harmless).
std::string externProtoReason(std::string_view text);
}

#endif
