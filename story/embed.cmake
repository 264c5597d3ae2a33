# Writes a lines file into a C++ source as bytes, the array NAMESPACE::kLinesData:
# -DINPUT=lines.tsv -DOUTPUT=lines_data.cpp -DNAMESPACE=story. See quarn_embed_lines.
get_filename_component(input_name "${INPUT}" NAME)
get_filename_component(input_folder "${INPUT}" DIRECTORY)
get_filename_component(input_folder "${input_folder}" NAME)
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Made from ${input_folder}/${input_name} by story/embed.cmake; edit the lines file, not this.\n"
  "#include <cstddef>\n"
  "namespace ${NAMESPACE} {\n"
  "extern const char kLinesData[];\n"
  "extern const std::size_t kLinesDataSize;\n"
  "const char kLinesData[] = {${bytes}'\\0'};\n"
  "const std::size_t kLinesDataSize = sizeof(kLinesData) - 1;\n"
  "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
