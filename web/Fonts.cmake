# The browser build's fonts: web/fonts/web_fonts.py cuts Debian's Noto Sans CJK down to the
# game's own characters and the common sets of its four languages, into build/fonts.
# They go into the first-load package where Debian installs them, so the engine's font lookup
# finds them there as on the desktop.
# BEATPURSE_WEB_FONT_CACHE keeps the package and the cut fonts between builds (scripts/build-web
# sets it beside its libraries).
set(BEATPURSE_WEB_FONT_CACHE ${CMAKE_BINARY_DIR}/font-cache CACHE PATH "Where the cut fonts are kept")
set(web_fonts_dir ${CMAKE_BINARY_DIR}/fonts)
set(web_fonts ${web_fonts_dir}/NotoSansCJK-Regular.ttc ${web_fonts_dir}/NotoSansCJK-Bold.ttc)
# Run on every build (a tenth of a second once cut): a new text file counts as much as a changed
# one. The files are rewritten only when the cut changes, and only then is the game linked again.
add_custom_target(web-fonts
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/fonts/web_fonts.py ${PROJECT_SOURCE_DIR} ${web_fonts_dir}
          ${BEATPURSE_WEB_FONT_CACHE}
  BYPRODUCTS ${web_fonts}
  COMMENT "The browser's fonts for the game's texts"
  VERBATIM)
add_dependencies(beatpurse web-fonts)
set_property(TARGET beatpurse APPEND PROPERTY LINK_DEPENDS ${web_fonts})
target_link_options(beatpurse PRIVATE "--preload-file=${web_fonts_dir}@/usr/share/fonts/opentype/noto")
