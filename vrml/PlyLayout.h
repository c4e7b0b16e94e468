#ifndef PEXORA_PLY_LAYOUT_H
#define PEXORA_PLY_LAYOUT_H

#include <string>
#include <string_view>

namespace pexora
{
// Why a PLY file cannot be given to VTK's PLY reader, which trusts its
// header: a header it cannot take, or elements the header promises and the
// body does not hold (the reader would read past the file's end, or allocate
// what a damaged count asks for). Every element is walked, lists by their
// counts, without converting a number. Empty when the file holds what its
// header says.
std::string plyLayoutProblem(std::string_view bytes);
}

#endif
