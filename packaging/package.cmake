# `make package`: CPack turns the two install components into the Debian packages brightvault
# and brightvault-server, their library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brightvault)
set(CPACK_PACKAGE_VENDOR "Brightvault developers")
set(CPACK_PACKAGE_CONTACT "${BV_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
# The unit and the settings file name the configured folders, so the package installs there too
# (`make package` configures /usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_COMPONENTS_ALL ${BV_GAME_COMPONENT} ${BV_SERVER_COMPONENT})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BV_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The game draws its text with the DejaVu fonts it finds in the system's font folder.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME brightvault)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "brightvault-server")
# The first line of each description is the package's synopsis.
set(CPACK_COMPONENT_GAME_DESCRIPTION
  "fruit machine game with a top game, a gamble and shared pots
Brightvault is a single-player fruit machine: five reels of forty symbols,
twenty win lines and an optional sixth reel feeding a win multiplier, with
a top-game wheel, pick-a-box features, a card gamble, four progressive pots
shared through a game server, and local and global high-score tables.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME brightvault-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_COMPONENT_SERVER_DESCRIPTION
  "game server for Brightvault's pots and global high scores
brightvault-server keeps the four progressive pots and the global high-score
tables that Brightvault games share, over HTTP or HTTPS, in one SQLite file.
The package runs it as a hardened systemd service under its own user, with
its settings and secrets in /etc/brightvault/server.json.")
# The settings file is a conffile: an upgrade keeps the operator's secrets.
set(control)
foreach(file conffiles postinst prerm postrm)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/server/${file}.in ${GEN}/server-control/${file} @ONLY)
  list(APPEND control ${GEN}/server-control/${file})
endforeach()
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${control})
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
