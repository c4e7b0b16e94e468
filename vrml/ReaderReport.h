#ifndef PEXORA_READER_REPORT_H
#define PEXORA_READER_REPORT_H

#include <string>
#include <string_view>

namespace pexora
{
// The first message a VTK reader reported in `printed` (an error event's
// text, or what VTK printed), fit for a reason: without VTK's log
// decorations and colours, its
// "ERROR: In <file>, line <n>" line and the object's name and address, no
// final period, the first letter lower-case, at most one short line. Empty
// when there is none.
std::string readerReport(std::string_view printed);
}

#endif
