# cmake -DINPUT=FILE -DOUTPUT=FILE.cxx -DNAME=symbol -P EmbedFile.cmake
# Writes a C++ file that holds INPUT's bytes as pexora::NAME and its size as
# pexora::NAMESize. Bytes, not a string literal: the input may hold anything.
file(READ "${INPUT}" content HEX)
string(LENGTH "${content}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE "${OUTPUT}.new"
  "// Generated from ${INPUT} at build time.\n"
  "#include <cstddef>\n"
  "namespace pexora\n{\n"
  "extern const char ${NAME}[];\n"
  "extern const std::size_t ${NAME}Size;\n"
  "const char ${NAME}[] = { ${bytes} '\\0' };\n"
  "const std::size_t ${NAME}Size = ${size};\n"
  "}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
