# What `cmake --install` puts where, in three components that `cpack -G DEB` makes into three
# packages: game (beatpurse: the game in games/, its manual page, desktop entry and icons),
# server (beatpurse-server: server/CMakeLists.txt) and data (beatpurse-data: the content both
# read, in share/beatpurse/assets, where each program looks from its own folder).

# The version is the top entry's of the packages' changelog.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
string(REGEX REPLACE "^[^(]*\\(([^)]*)\\).*" "\\1" BEATPURSE_VERSION "${changelog_top}")

if(TARGET beatpurse)
  install(TARGETS beatpurse RUNTIME DESTINATION ${BEATPURSE_GAMES_DIR} COMPONENT game)
  install_gzipped(${PROJECT_SOURCE_DIR}/packaging/beatpurse.6 ${CMAKE_INSTALL_MANDIR}/man6 game)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/beatpurse.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT game)
  file(GLOB app_icons ${PROJECT_SOURCE_DIR}/assets/AppIcon/beatpurse-*.png)
  foreach(icon ${app_icons})
    get_filename_component(name ${icon} NAME_WE)
    string(REGEX MATCH "[0-9]+$" size "${name}")
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME beatpurse.png
            COMPONENT game)
  endforeach()
endif()

# The app icons are the desktop's, but for the one the game's window shows.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/beatpurse/assets COMPONENT data
        PATTERN contact-sheet.png EXCLUDE
        REGEX "/AppIcon/beatpurse-[0-9]+\\.png$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/assets/AppIcon/beatpurse-64.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/beatpurse/assets/AppIcon COMPONENT data)

# The browser build the server serves with --web, when one was built (scripts/build-web).
set(BEATPURSE_WEB_BUILD "" CACHE PATH
  "A browser build's play folder (BUILD_WEB/play) that the server component installs in share/beatpurse/web")
if(BEATPURSE_WEB_BUILD AND TARGET beatpurse-server)
  if(NOT EXISTS ${BEATPURSE_WEB_BUILD}/index.html)
    message(FATAL_ERROR "BEATPURSE_WEB_BUILD: no browser build in ${BEATPURSE_WEB_BUILD}")
  endif()
  install(DIRECTORY ${BEATPURSE_WEB_BUILD}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/beatpurse/web COMPONENT server)
endif()

set(CPACK_PACKAGE_NAME beatpurse)
set(CPACK_PACKAGE_VERSION ${BEATPURSE_VERSION})
set(CPACK_PACKAGE_VENDOR "beatpurse")
set(CPACK_PACKAGE_CONTACT "beatpurse developers <dev@beatpurse.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The unit and its settings file are written for the prefix being installed to
# (server/packaging/InstallService.cmake): install with that prefix, into a staging root.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries each package's programs link against, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME beatpurse)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The fonts are read at run time.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "beatpurse-data (= ${BEATPURSE_VERSION}), fonts-noto-cjk")
set(CPACK_COMPONENT_GAME_DESCRIPTION "portrait-screen rhythm game: a girl earns money by performing songs
Tap the notes of ten songs in time, dodge the obstacles, and spend what the
performances earn on outfits and houses. A bonus stage follows each cleared
song, comics tell the story, and the earnings of all players are ranked on a
ranking server (package beatpurse-server). In Japanese, English and Chinese.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME beatpurse-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "beatpurse-data (= ${BEATPURSE_VERSION})")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/server/packaging/conffiles)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "ranking server of the rhythm game beatpurse
Takes the play records the game posts after each performance and answers the
game's ranking requests with the earnings rankings of today, yesterday and all
time. Keeps its records in SQLite, or in PostgreSQL for several servers behind
a load balancer. Ships a hardened systemd unit whose settings are in
/etc/default/beatpurse-server.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME beatpurse-data)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data of the rhythm game beatpurse
The songs, charts, pictures, captions, comics, voices and tables that the game
beatpurse plays with and its ranking server checks records against.")

# The programs' packages, for the programs this build makes.
set(CPACK_COMPONENTS_ALL data)
if(TARGET beatpurse)
  list(APPEND CPACK_COMPONENTS_ALL game)
endif()
if(TARGET beatpurse-server)
  list(APPEND CPACK_COMPONENTS_ALL server)
endif()

# Each package's licence and changelog, in the form Debian asks for.
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${docdir} COMPONENT ${component})
  install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${docdir} ${component})
endforeach()
include(CPack)
