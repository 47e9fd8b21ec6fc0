# install_gzipped(FILE DESTINATION COMPONENT): installs FILE as FILE.gz, compressed the way
# Debian wants manual pages and changelogs (gzip -9n, so the same file always packs the same
# bytes).
function(install_gzipped file destination component)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER "${destination}/${name}" target)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${destination}/${name})
  set(gzipped ${copy}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${file} VERBATIM)
  add_custom_target(gzip_${target} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination} COMPONENT ${component})
endfunction()
