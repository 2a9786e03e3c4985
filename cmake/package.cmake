# `make deb`: a Debian package of what `cmake --install` puts in place (the
# two programs, the desktop entry, the MIME type of proof files and the
# icon). The libraries it needs are read off the programs by dpkg-shlibdeps;
# the fonts the pictures are drawn in are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantik2)
set(CPACK_PACKAGE_VENDOR "Ostrak")
set(CPACK_PACKAGE_CONTACT "Ostrak <vantik2@ostrak.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for proofs in the Closed Symmetric Action Calculus")
set(CPACK_PACKAGE_DESCRIPTION
  "Vantik2 shows a proof step by step, each term drawn as a wiring diagram, and offers for a selected region exactly the rules that apply. vantik2-cli checks, renders, exports, prints and searches proofs in batch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ostrak.example.org/vantik2/")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-lmodern")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
