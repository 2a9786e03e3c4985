# The program's icon as a resource, and what `cmake --install` puts where:
# the program and its batch front end, its desktop entry, the MIME type of
# proof files and the icon.
qt_add_resources(vantik2 vantik2_icon PREFIX /vantik2 BASE ${PROJECT_SOURCE_DIR}/app
  FILES ${PROJECT_SOURCE_DIR}/app/icon.svg)

include(GNUInstallDirs)
install(TARGETS vantik2 vantik2-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/app/vantik2.desktop.in
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME vantik2.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/app/vantik2-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vantik2.xml)
install(FILES ${PROJECT_SOURCE_DIR}/app/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vantik2.svg)
