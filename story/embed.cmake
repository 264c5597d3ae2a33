# Writes the lines file into a C++ source as bytes: -DINPUT=lines.tsv -DOUTPUT=lines_data.cpp.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Made from story/lines.tsv by story/embed.cmake; edit the lines file, not this.\n"
  "#include <cstddef>\n"
  "namespace story {\n"
  "extern const char kLinesData[];\n"
  "extern const std::size_t kLinesDataSize;\n"
  "const char kLinesData[] = {${bytes}'\\0'};\n"
  "const std::size_t kLinesDataSize = sizeof(kLinesData) - 1;\n"
  "}  // namespace story\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
