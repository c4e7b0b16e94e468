#ifndef PEXORA_PAGE_BUNDLE_H
#define PEXORA_PAGE_BUNDLE_H

// The web page's script, built from page/ and embedded at build time, so
// that writing a page needs neither npm nor a network.

#include <cstddef>

namespace pexora
{
extern const char pageBundle[];
extern const std::size_t pageBundleSize;
}

#endif
