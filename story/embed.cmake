# Writes a lines file into a C++ source as bytes, as kLinesData and kLinesDataSize of the
# namespace given: -DINPUT=lines.tsv -DOUTPUT=lines_data.cpp -DNAMESPACE=story.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
get_filename_component(folder "${INPUT}" DIRECTORY)
get_filename_component(folder "${folder}" NAME)
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Made from ${folder}/${name} by story/embed.cmake; edit the lines file, not this.\n"
  "#include <cstddef>\n"
  "namespace ${NAMESPACE} {\n"
  "extern const char kLinesData[];\n"
  "extern const std::size_t kLinesDataSize;\n"
  "const char kLinesData[] = {${bytes}'\\0'};\n"
  "const std::size_t kLinesDataSize = sizeof(kLinesData) - 1;\n"
  "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
