# Where an install puts things: the GNU folders under CMAKE_INSTALL_PREFIX (`make install
# PREFIX=...`, default /usr/local), DESTDIR respected. The executables read nothing from the
# install tree and have no path compiled in, so a prefix changes no object file: only the
# service unit, the default settings file and the manual pages name the configured folders.
include(GNUInstallDirs)

# The two install components are the two Debian packages (packaging/).
set(BV_GAME_COMPONENT game)
set(BV_SERVER_COMPONENT server)

set(BV_HOMEPAGE "https://brightvault.example" CACHE STRING
  "the project's web address, named by the AppStream metadata and the package")
# AppStream wants the reverse of a domain the project owns as the component's id.
set(BV_APP_ID "example.brightvault.Brightvault" CACHE STRING "the AppStream component id")
set(BV_MAINTAINER "Brightvault developers <dev@brightvault.example>" CACHE STRING
  "the packages' maintainer")
