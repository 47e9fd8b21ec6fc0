# The browser build's libraries: built from Debian's source packages by scripts/build-web into
# a prefix given as CMAKE_PREFIX_PATH; nlohmann-json is Debian's headers, copied there.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image reads PNG with its bundled stb_image, but its config file asks for libpng anyway.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_PREFIX_PATH}/share/cmake/modules)  # libsndfile's, for its codecs
find_package(SndFile REQUIRED CONFIG)
set(PLATFORM_LIBRARIES SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SndFile::sndfile)

# The compiler's old libc++ gets <coroutine> and floating-point from_chars from web/compat.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# Clang 14 warns that it will move the coroutine types it reads from std::experimental.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# A task that ends resumes the one awaiting it by a tail call (Chromium 112, Firefox 121, Safari 18.2).
# Only those: clang 14 makes other calls in tail position wasm tail calls that lose the caller's
# stack frame while the callee still reads it (the renderer's colours came out black).
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)
# No threads: a page counts its shared memory once more for every worker, so the game decodes
# its scenes and feeds its music in the frames (src/platform/core/Threads.h).
