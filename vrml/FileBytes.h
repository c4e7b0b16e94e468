#ifndef PEXORA_FILE_BYTES_H
#define PEXORA_FILE_BYTES_H

#include <string_view>

namespace pexora
{
// Writes all of `bytes` to an open file, going on after short writes and
// interruptions; false when it cannot.
bool writeAll(int fd, std::string_view bytes);
}

#endif
