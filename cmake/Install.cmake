# What `cmake --install` puts where, and the Debian package made from it by
# `cpack -G DEB`: the game in bin/, the content in share/beatpurse/assets (the
# game looks there from its own path), the desktop entry and the icons. The
# server installs itself, its data and its example unit (server/CMakeLists.txt).
include(GNUInstallDirs)

if(TARGET beatpurse)
  install(TARGETS beatpurse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/beatpurse/assets
        PATTERN contact-sheet.png EXCLUDE
        PATTERN AppIcon EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/beatpurse.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
file(GLOB app_icons ${PROJECT_SOURCE_DIR}/assets/AppIcon/beatpurse-*.png)
foreach(icon ${app_icons})
  get_filename_component(name ${icon} NAME_WE)
  string(REGEX MATCH "[0-9]+$" size "${name}")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME beatpurse.png)
endforeach()

set(CPACK_PACKAGE_NAME beatpurse)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "beatpurse")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait rhythm game: a girl earns money by performing songs")
set(CPACK_PACKAGE_CONTACT "beatpurse developers <dev@beatpurse.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binaries link against, found by dpkg-shlibdeps; the fonts
# are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
