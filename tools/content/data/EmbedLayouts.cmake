# Writes a C++ source that holds the authored layout documents verbatim, so
# the generator writes them under data/ with the rest of the content.
#   cmake -DOUT=file.cpp -DDIR=folder -P EmbedLayouts.cmake
file(GLOB documents "${DIR}/*.json")
list(SORT documents)
set(body "// Made by EmbedLayouts.cmake from tools/content/data/layouts.\n#include \"data/LayoutData.h\"\n\nnamespace content {\n\nconst std::vector<LayoutDocument>& layoutDocuments() {\n    static const std::vector<LayoutDocument> documents{\n")
foreach(document ${documents})
  get_filename_component(name ${document} NAME)
  file(READ ${document} text)
  string(APPEND body "        {\"${name}\", R\"bp_layout(${text})bp_layout\"},\n")
endforeach()
string(APPEND body "    };\n    return documents;\n}\n\n}  // namespace content\n")
file(WRITE ${OUT}.new "${body}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
