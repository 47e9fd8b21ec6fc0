# The browser build's fonts: web/fonts/web_fonts.py cuts Debian's Noto Sans CJK down to the
# game's own characters and the common sets of its four languages, into build/fonts.
# They go into the first-load package where Debian installs them, so the engine's font lookup
# finds them there as on the desktop.
# BEATPURSE_WEB_FONT_CACHE keeps the package and the cut fonts between builds (scripts/build-web
# sets it beside its libraries).
set(BEATPURSE_WEB_FONT_CACHE ${CMAKE_BINARY_DIR}/font-cache CACHE PATH "Where the cut fonts are kept")
set(web_fonts_dir ${CMAKE_BINARY_DIR}/fonts)
set(web_fonts ${web_fonts_dir}/NotoSansCJK-Regular.ttc ${web_fonts_dir}/NotoSansCJK-Bold.ttc)
set(font_script ${CMAKE_CURRENT_LIST_DIR}/fonts/web_fonts.py)
add_custom_command(OUTPUT ${web_fonts}
  COMMAND /usr/bin/python3 ${font_script} ${PROJECT_SOURCE_DIR} ${web_fonts_dir} ${BEATPURSE_WEB_FONT_CACHE}
          ${web_fonts_dir}/fonts.d
  DEPENDS ${font_script}
  DEPFILE ${web_fonts_dir}/fonts.d  # the texts the characters were collected from
  COMMENT "Cutting the browser's fonts"
  VERBATIM)
add_custom_target(web-fonts DEPENDS ${web_fonts})
add_dependencies(beatpurse web-fonts)
set_property(TARGET beatpurse APPEND PROPERTY LINK_DEPENDS ${web_fonts})
target_link_options(beatpurse PRIVATE "--preload-file=${web_fonts_dir}@/usr/share/fonts/opentype/noto")
