#ifndef PEXORA_CASE_NAME_H
#define PEXORA_CASE_NAME_H

#include <ostream>

// GoogleTest shows a table's case (in test listings after "GetParam() =", and
// in failure messages) through a PrintTo beside the case's type; without one
// it dumps the case's bytes. This defines that PrintTo, printing the field
// that names the case:
//
//   PEXORA_CASE_NAMED_BY(PressCase, name);
//
// A macro, not a template: GoogleTest's own PrintTo is a catch-all template,
// and only a plain function for the one type is preferred to it.
#define PEXORA_CASE_NAMED_BY(Case, field)                                                          \
  void PrintTo(const Case& c, std::ostream* os)                                                    \
  {                                                                                                \
    *os << c.field;                                                                                \
  }                                                                                                \
  static_assert(true)

#endif
