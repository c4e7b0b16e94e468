#ifndef PEXORA_MODEL_TEXT_H
#define PEXORA_MODEL_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace pexora
{
// What VTK's VRML importer should be given for one model file.
struct ModelText
{
  enum Source
  {
    OriginalFile, // give the importer the file's own path
    Bytes,        // give it `bytes` (the file inflated, or its byte-order mark dropped)
    Unreadable,   // do not import: `problem` says why
  };
  Source source = OriginalFile;
  std::string bytes;   // Bytes: the text to import
  std::string problem; // Unreadable: the text after "Cannot show <file>: "
  bool vrml2 = false;  // the text has the VRML 2.0 header, so a rewrite may help
};

// Inflating stops past this many bytes: a small damaged or hostile gzip file
// must not fill the memory.
constexpr size_t defaultInflateLimit = size_t(1) << 30;

// Decides what the importer should read for the file at `path`. A plain file
// costs the read of its first few kilobytes; only gzip files and files with a
// UTF-8 byte-order mark are read whole. Never blocks on a pipe.
ModelText prepareModelText(const std::string& path, size_t inflateLimit = defaultInflateLimit);

// The same decision for the whole content of a file held in memory. Source
// is OriginalFile when the importer can read the bytes as they are.
ModelText prepareModelBytes(std::string_view content, size_t inflateLimit = defaultInflateLimit);

// The whole text the importer was given for a prepared file, for a rewrite:
// `prepared.bytes` when there are some, else the file's content. False when
// the file cannot be read.
bool readModelText(const std::string& path, const ModelText& prepared, std::string& text);
}

#endif
