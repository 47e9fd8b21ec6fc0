# Run by `cmake --install` and cpack: writes the unit for the prefix being installed to, so
# that it starts the program installed there and reads the settings file installed beside it.
# The settings live in /etc for the prefix /usr (as in a Debian package), else in PREFIX/etc.
# Set by the caller: server_source_dir, server_binary_dir, server_bindir.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(sysconfdir /etc)
else()
  set(sysconfdir ${CMAKE_INSTALL_PREFIX}/etc)
endif()
set(BEATPURSE_SERVER_PROGRAM ${CMAKE_INSTALL_PREFIX}/${server_bindir}/beatpurse-server)
set(BEATPURSE_SERVER_SETTINGS ${sysconfdir}/default/beatpurse-server)
configure_file(${server_source_dir}/packaging/beatpurse-server.service.in
  ${server_binary_dir}/beatpurse-server.service @ONLY)
file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/systemd/system TYPE FILE
  FILES ${server_binary_dir}/beatpurse-server.service)
file(INSTALL DESTINATION ${sysconfdir}/default TYPE FILE RENAME beatpurse-server
  FILES ${server_source_dir}/packaging/beatpurse-server.default)
